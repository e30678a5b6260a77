/*
 * Collects the room types from one factory function per kind, so a kind can be asked for only once
 * its factory is listed here. The directory takes the first type whose name matches, so no two
 * entries may share a name.
 */
#include "server/rooms/core_room.h"
#include "server/rooms/lobby_room.h"
#include "server/rooms/market_room.h"
#include "server/rooms/marketplace_room.h"
#include "server/rooms/match_room.h"
#include "server/rooms/pet_room.h"
#include "server/rooms/private_room.h"
#include "server/rooms/rare_slot_room.h"
#include "server/rooms/room_type.h"
#include "server/rooms/task_room.h"
#include "server/rooms/troll_room.h"

namespace pomvale::server {

std::vector<RoomType> roomTypes() {
    return {
        // Services for one player.
        coreRoomType(),
        taskRoomType(),
        petRoomType(),
        rareSlotRoomType(),

        // Rooms where players meet.
        lobbyRoomType(),
        privateRoomType(),
        matchRoomType(),
        marketRoomType(),
        trollRoomType(),
        marketplaceRoomType(),
    };
}

}  // namespace pomvale::server
