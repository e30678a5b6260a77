#pragma once

#include <functional>
#include <string>

#include "net/room_connection.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::marketplace {

/// The trading marketplaces as a feature of the game: the one room connection, the joins from the room list and the
/// ways out. It lasts as long as the game and is the scope of a join in flight.
class Marketplace : public Scope {
public:
    /// Fills in the shell's door to the marketplaces.
    explicit Marketplace(shell::GameRoot& root);

    shell::GameRoot& root;
    /// The marketplace's connection while the player is in one.
    net::RoomConnection conn;
    /// The sector letter of the room being joined.
    std::string currentSector;
    /// The room being joined is a Plus one, which shows the second look.
    bool in_plus_mp = false;

    /// `done` tells whether the player got in; after a refusal the alert shows why.
    void joinMarketPlace(const std::string& sector, std::function<void(bool joined)> done);
    /// Only with the trading pass; without it nothing happens at all.
    void joinMarketPlacePlus(const std::string& sector, std::function<void(bool joined)> done);
    /// Leaves the room for the main menu.
    void leaveMarket();
    /// The room said the account is suspended.
    void suspend();

private:
    void join(std::function<void(bool joined)> done);
    void handleDisconnect();
};

}  // namespace pomvale::marketplace
