/*
 * Swaps the current room for a match room: leaves the old one, covers the wait with the loading
 * sign and asks to create or join the room of the given id. Either answer takes the loading sign
 * away.
 */
#include "multiplayer/match/match_screen.h"
#include "multiplayer/multiplayer.h"
#include "shell/game_root.h"

namespace pomvale::multiplayer {

void Multiplayer::startGameRoom(const std::string& roomId, const std::string& playersUids,
                                const std::string& playersNames) {
    conn.disconnect();
    root.loading_show();
    const auto handleGameJoin = [this](net::RoomConnection room) {
        root.loading_remove();
        // Must come before the screen is shown: MatchScreen is handed this object, whose conn has
        // to be the match by then.
        hold(std::move(room));
        root.show<MatchScreen>(shell::Frame::kMatch, *this);
    };
    const auto refused = [this](const net::Error& error) {
        root.loading_remove();
        handleError(error);
    };
    root.client.rooms.createJoinRoom(*this,
                                     {.id = roomId,
                                      .type = protocol::match::kRoomType,
                                      .roomData = {{"playersUids", playersUids}, {"playersNames", playersNames}},
                                      .joinData = {{"uid", root.account.fbuid}}},
                                     handleGameJoin, refused);
}

}  // namespace pomvale::multiplayer
