#pragma once

#include "protocol/rooms/private_room.h"

namespace pomvale::multiplayer {

/// A member of a private room, as this game knows it.
struct PrivateRoomPlayer : protocol::private_room::PlayerData {
    protocol::Integer mp_id = 0;
};

}  // namespace pomvale::multiplayer
