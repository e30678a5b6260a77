#pragma once

#include "server/rooms/room_type.h"

namespace pomvale::server {

/// "mpmatch": one race of three rounds between the players of a booking (match_bookings.h).
RoomType matchRoomType();

}  // namespace pomvale::server
