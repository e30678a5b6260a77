#pragma once

#include <functional>
#include <string>

#include "net/room_connection.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::market {

/// The walkable market room as a feature of the game: the one room connection, the join from the room list and the
/// ways out. It lasts as long as the game and is the scope of a join in flight.
class Market : public Scope {
public:
    /// Fills in the shell's door to the market rooms.
    explicit Market(shell::GameRoot& root);

    shell::GameRoot& root;
    /// The market room's connection while the player is in one.
    net::RoomConnection mrconn;
    /// The sector of the room being joined: the part of its id after the first "_".
    std::string currentSector;
    /// A bank fee has been paid since the game started; it serves every later creation or PIN change.
    bool payed_bankfee = false;

    /// Joins one of the listed market rooms. `done` tells whether the player got in; after a refusal the alert shows
    /// why.
    void joinMarketRoom(const std::string& roomId, std::function<void(bool joined)> done);
    /// Leaves the room for the main menu.
    void leaveRoom();

private:
    void handleMarketDisconnect();
};

}  // namespace pomvale::market
