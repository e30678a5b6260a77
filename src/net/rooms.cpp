/*
 * Joins and lists rooms over the session. A join opens one numbered route that lasts as long as
 * the player is in the room: its first answer settles the join, and later ones are room messages
 * or the end. The listener and the RoomConnection share one state, whose connected flag tells
 * these phases apart.
 */
#include "net/rooms.h"

#include "net/room_state.h"
#include "net/session.h"

namespace pomvale::net {

void Rooms::createJoinRoom(const Scope& scope, RoomRequest request, OnJoined onJoined, OnError onError) {
    const auto room = std::make_shared<RoomConnection::State>();
    // Kept as a weak pointer. The session's route holds the listener and the listener holds this
    // state, so a strong one would close a circle that keeps them all alive.
    room->session = session_;

    const auto listener = [room, life = scope.life(), onJoined, onError](protocol::Response::Body& body) {
        if (room->connected) {
            if (const auto* message = std::get_if<protocol::Message>(&body)) {
                room->received.emit(*message);
            } else {
                // Cleared before the signal, so that handlers find the connection already ended
                // and destroying it sends no farewell.
                room->connected = false;
                room->lost.emit();
            }
        } else if (const auto* joined = std::get_if<protocol::Joined>(&body)) {
            room->connected = true;
            room->roomId = joined->roomId;
            // If the scope has ended, this connection is destroyed at the end of the block, which
            // leaves the room again.
            RoomConnection connection(room);
            if (life.active()) onJoined(std::move(connection));
        } else if (life.active() && onError) {
            onError(Session::errorIn(body));
        }
        // False makes the session drop the route: after a refused join, a lost room, or an
        // onJoined that did not keep the connection.
        return room->connected;
    };
    // The number is stored before the listener can run, as even a request that fails at once is
    // reported later.
    room->channel = session_->open(protocol::JoinRoom{std::move(request.id), std::string(request.type), request.visible,
                                                      std::move(request.roomData), std::move(request.joinData)},
                                   listener);
}

void Rooms::joinRoom(const Scope& scope, std::string id, protocol::RoomData joinData, OnJoined onJoined,
                     OnError onError) {
    createJoinRoom(scope, {.id = std::move(id), .joinData = std::move(joinData)}, std::move(onJoined),
                   std::move(onError));
}

void Rooms::listRooms(const Scope& scope, std::string_view type, int limit,
                      std::function<void(const std::vector<RoomInfo>&)> onListed, OnError onError) {
    const auto convert = [onListed = std::move(onListed)](protocol::RoomList& list) {
        std::vector<RoomInfo> rooms;
        for (const auto& room : list.rooms) rooms.push_back({room.id, static_cast<int>(room.onlineUsers)});
        onListed(rooms);
    };
    session_->ask<protocol::RoomList>(scope, protocol::ListRooms{std::string(type), static_cast<std::uint32_t>(limit)},
                                      convert, std::move(onError));
}

}  // namespace pomvale::net
