#pragma once

#include "net/room_connection.h"

namespace pomvale::net {

class Session;

/// What a `RoomConnection` shares with the session's route to it.
struct RoomConnection::State {
    std::weak_ptr<Session> session;
    std::uint32_t channel = 0;
    std::string roomId;
    bool connected = false;
    Signal<const protocol::Message&> received;
    Signal<> lost;
};

}  // namespace pomvale::net
