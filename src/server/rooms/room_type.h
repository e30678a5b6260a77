#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace pomvale::server {

class Room;
struct RoomSetup;

/// A kind of room that games can ask for by name.
struct RoomType {
    std::string_view name;
    /// May throw Refusal, for instance over the room data.
    std::function<std::unique_ptr<Room>(const RoomSetup&)> make;
    /// If there are any, the ids of this type begin with one of them and the ids of no other type do, so that nobody
    /// can block an id by opening the wrong kind of room under it.
    std::vector<std::string_view> idPrefixes = {};
    /// Whether the members can send and accept friend requests here. The room itself never sees those messages.
    bool carriesFriendRequests = false;
    /// A resident room is kept while empty and lives until the server stops; any other is destroyed after its last
    /// member has left. Its lasting state belongs in the store (see `Room::saveState`), so a restart resumes it.
    bool resident = false;
    /// The rooms of a resident type that are made when the server starts. Others are made when first asked for.
    std::vector<std::string_view> residentIds = {};
};

/// A `RoomType::make` for a room whose constructor takes just the setup.
template <class Kind>
std::unique_ptr<Room> makeRoom(const RoomSetup& setup) {
    return std::make_unique<Kind>(setup);
}

/// Every type that the server offers.
std::vector<RoomType> roomTypes();

}  // namespace pomvale::server
