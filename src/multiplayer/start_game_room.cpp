/*
 * Moves the player into a match room: the old connection ends, a join is asked for, and its answer
 * leads to the match frame or to handleError.
 */
#include "multiplayer/multiplayer.h"
#include "protocol/rooms/match.h"
#include "shell/game_root.h"

namespace pomvale::multiplayer {

void Multiplayer::startGameRoom(const std::string& roomId, const std::string& playersUids,
                                const std::string& playersNames) {
    conn.disconnect();
    root.client.rooms.createJoinRoom(
        *this,
        {.id = roomId,
         .type = protocol::match::kRoomType,
         .roomData = {{"playersUids", playersUids}, {"playersNames", playersNames}},
         .joinData = {{"uid", root.account.fbuid}}},
        [this](net::RoomConnection room) {
            // The connection is kept before the screen changes, because destroying it would leave
            // the room.
            hold(std::move(room));
            root.show<shell::Screen>(shell::Frame::kMatch);
        },
        [this](const net::Error& error) { handleError(error); });
}

}  // namespace pomvale::multiplayer
