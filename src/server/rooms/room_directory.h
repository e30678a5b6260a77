#pragma once

#include <functional>
#include <map>
#include <memory>

#include "protocol/wire.h"
#include "server/refusal.h"
#include "server/rooms/room_type.h"
#include "server/runtime/loop.h"

namespace pomvale::server {

struct Applicant;
struct Backend;
class Member;
class Session;

/// All open rooms by id. It makes and destroys them, and is the only one to seat members and call the rooms' hooks.
/// Resident rooms are made with the state that they stored: those that their type names when the server starts, and
/// the others when first asked for.
class RoomDirectory {
public:
    RoomDirectory(Backend& backend, std::vector<RoomType> types);
    /// Disposes of the rooms that are still open.
    ~RoomDirectory();

    /// Null if no room of that id is open.
    Room* find(std::string_view id) const;
    protocol::RoomList list(std::string_view type, std::size_t limit) const;
    /// Calls `visit` with every open room of the type, hidden ones too.
    void eachOfType(std::string_view type, const std::function<void(const Room&)>& visit) const;

    /// Makes the resident rooms that their types name, with their stored state, and then calls `done`.
    void openResidentRooms(Task done);

    /// Seats the applicant and answers `Joined`, or throws Refusal.
    void join(Session& session, std::uint32_t channel, const protocol::JoinRoom& request, const Applicant& applicant);
    void deliver(Member& sender, const protocol::Message& message);
    /// Not to be called from within a room, which uses `Member::expel`.
    void leave(Member& member);

private:
    using Opened = std::function<void(Room&)>;
    using Refused = std::function<void(const Refusal&)>;

    /// Loads the stored state of a resident room and makes the room, unless it was made meanwhile. If the type will
    /// not make it, `refused` is told why.
    void openResident(const RoomType& type, const std::string& id, Opened opened, Refused refused = {});
    void seat(Session& session, std::uint32_t channel, Room& room, std::unique_ptr<Room> made,
              const Applicant& applicant);
    void dispose(Room& room);
    const RoomType& typeOfNew(const protocol::JoinRoom& request) const;
    std::string idOfNew(const RoomType& type, const protocol::JoinRoom& request) const;
    const RoomType& typeNamed(std::string_view name) const;
    bool suits(const RoomType& type, std::string_view id) const;

    Backend& backend_;
    const std::vector<RoomType> types_;
    std::map<std::string, std::unique_ptr<Room>, std::less<>> rooms_;
};

}  // namespace pomvale::server
