#pragma once

#include "multiplayer/lobby/lobby_members.h"
#include "protocol/rooms/game_type.h"

namespace pomvale::multiplayer {

class Multiplayer;
class currentLobbyGame_mc;
class searchgame_w;

/// The way from the lobby into a public race: search window, search, group panel, match. It follows the room's group
/// messages, and its time-out ends with `cover`, the node that holds the lobby back while one of the windows is open.
class Matchmaking {
public:
    Matchmaking(Multiplayer& multiplayer, const LobbyMembers& members, Node& cover);

    bool searchingGame() const { return searchgame_window || CLG_w; }
    void openSearchGame();
    void searchGame(const protocol::GameType& type);
    void CLG_ready();
    void CLG_leave();
    /// Closes whichever window is open. A search that is running goes on.
    void endMatchmaking();

    void handleMessage(const protocol::Message& message);

private:
    void noGamesFound();
    void CLG_join(const protocol::lobby::Group& group);
    void CLG_playerJoined(protocol::Integer id, bool ready);

    Multiplayer& mp_;
    const LobbyMembers& members_;
    Node& cover_;
    Ref<searchgame_w> searchgame_window;
    Ref<currentLobbyGame_mc> CLG_w;
    Timer searchGameTimeout;
};

}  // namespace pomvale::multiplayer
