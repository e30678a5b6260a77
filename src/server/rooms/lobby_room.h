#pragma once

#include <string_view>

#include "server/rooms/room_type.h"

namespace pomvale::server {

class Member;

RoomType lobbyRoomType();

/// Carries out a chat command of a member who is staff: `say TEXT`, `kick NAME` or `ban NAME`.
void runStaffCommand(Member& staff, std::string_view command);

}  // namespace pomvale::server
