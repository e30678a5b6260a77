/*
 * Declares the function that supplies the room type of the lobby.
 */
#pragma once

#include "server/rooms/room_type.h"

namespace pomvale::server {

RoomType lobbyRoomType();

}  // namespace pomvale::server
