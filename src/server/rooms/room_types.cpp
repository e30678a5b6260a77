#include "server/rooms/core_room.h"
#include "server/rooms/room_type.h"

namespace pomvale::server {

std::vector<RoomType> roomTypes() {
    return {
        // Services for one player.
        coreRoomType(),

        // Rooms where players meet.
    };
}

}  // namespace pomvale::server
