#pragma once

#include <functional>
#include <string>

#include "platform/core/scheduler.h"
#include "protocol/message.h"

namespace pomvale::shell {

/// What the shell opens of the races and their rooms. `multiplayer::Multiplayer` fills it in.
struct MultiplayerDoors {
    Action listMPRooms;
    std::function<void(const std::string& roomId)> connectToPrivateRoom;
    /// Sends on the lobby, private room or match that the player is in; with none, nothing is sent.
    std::function<void(protocol::Message)> sendOnRoom;
};

}  // namespace pomvale::shell
