#pragma once

#include "server/rooms/room_type.h"

namespace pomvale::server {

/// The pet service (protocol/rooms/pet.h): each member looks after their own dog, and only that.
RoomType petRoomType();

}  // namespace pomvale::server
