#pragma once

#include "multiplayer/lobby/lobby_members.h"
#include "platform/core/signal.h"
#include "protocol/rooms/game_type.h"

namespace pomvale::multiplayer {

class Multiplayer;
class currentLobbyGame_mc;
class searchgame_w;

/// The way from the lobby into a public race: search window, search, group panel, match. It follows the room's group
/// messages, and lasts as long as the lobby's screen.
class Matchmaking {
public:
    Matchmaking(Multiplayer& multiplayer, Scope& screen, const LobbyMembers& members);

    /// One of the two windows has opened, or the last has closed.
    Signal<bool> searchingGame;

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
    Scope& screen_;
    const LobbyMembers& members_;
    Ref<searchgame_w> searchgame_window;
    Ref<currentLobbyGame_mc> CLG_w;
    Timer searchGameTimeout;
};

}  // namespace pomvale::multiplayer
