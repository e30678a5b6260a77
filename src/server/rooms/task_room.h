#pragma once

#include "server/rooms/room_type.h"

namespace pomvale::server {

/// The task service (protocol/rooms/tasks.h). A new task is a function in task_room.cpp, listed in `kTasks`.
RoomType taskRoomType();

}  // namespace pomvale::server
