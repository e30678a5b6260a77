#pragma once

#include <vector>

#include "net/error.h"
#include "net/room_connection.h"

namespace pomvale::net {

class Session;

struct RoomInfo {
    std::string id;
    int onlineUsers = 0;
};

/// The room to join, made first if need be.
struct RoomRequest {
    /// Empty for a new room under an id of the server's choice.
    std::string id;
    std::string_view type;
    /// Whether room lists show it.
    bool visible = false;
    protocol::RoomData roomData;
    protocol::RoomData joinData;
};

/// Finds and joins the backend's rooms.
class Rooms {
public:
    /// Runs before the room's first message. Keep the connection to stay in the room. A join whose scope has ended
    /// meanwhile leaves the room at once.
    using OnJoined = std::function<void(RoomConnection)>;

    explicit Rooms(std::shared_ptr<Session> session) : session_(std::move(session)) {}

    void createJoinRoom(const Scope& scope, RoomRequest request, OnJoined onJoined, OnError onError);
    /// Joins a room that exists.
    void joinRoom(const Scope& scope, std::string id, protocol::RoomData joinData, OnJoined onJoined, OnError onError);
    /// The visible rooms of a type.
    void listRooms(const Scope& scope, std::string_view type, int limit,
                   std::function<void(const std::vector<RoomInfo>&)> onListed, OnError onError);

private:
    std::shared_ptr<Session> session_;
};

}  // namespace pomvale::net
