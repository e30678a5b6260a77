#pragma once

#include "server/rooms/room_type.h"

namespace pomvale::server {

/// The rare slots (protocol/rooms/rare_slots.h): a daily grant of tickets, and spins over six chosen items.
RoomType rareSlotRoomType();

}  // namespace pomvale::server
