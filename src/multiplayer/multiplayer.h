#pragma once

#include <string>

#include "multiplayer/rooms/room_joins.h"
#include "net/error.h"
#include "net/room_connection.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::multiplayer {

/// What the screens of a race share, from the room list to the results: the one room that the player is in, and what
/// is carried from one room to the next. It lasts as long as the game, and is the scope of joins in flight.
class Multiplayer : public Scope {
public:
    /// Fills in the shell's hooks for the feature.
    explicit Multiplayer(shell::GameRoot& root);

    shell::GameRoot& root;
    /// The lobby, private room or match.
    net::RoomConnection conn;
    /// "battle", "wager25", "wager50" or "wager100". Lobby and private room set it before they start the match.
    std::string currentGameType;
    RoomJoins joins{*this};

    /// Leaves `conn` for a match room. The racers' user ids and names are each joined by ";".
    void startGameRoom(const std::string& roomId, const std::string& playersUids, const std::string& playersNames);

    /// Keeps a room just joined in `conn`, with `handleDisconnect` for its loss.
    void hold(net::RoomConnection room);
    /// Leaves `conn` for the main menu.
    void leaveToMenu();
    void handleDisconnect();
    /// For a join that failed.
    void handleError(const net::Error& error);
};

}  // namespace pomvale::multiplayer
