#pragma once

#include <functional>
#include <string>

#include "protocol/message.h"

namespace pomvale::shell {

/// What the shell opens of the walkable market rooms. `market::Market` fills it in.
struct MarketDoors {
    /// Joins a market room; `done` tells whether the player got in. One who did not has been told why.
    std::function<void(const std::string& roomId, std::function<void(bool joined)> done)> joinMarketRoom;
    /// Sends on the market room that the player is in, such as a choice from the item picker; with none, nothing is
    /// sent.
    std::function<void(protocol::Message)> sendOnRoom;
};

}  // namespace pomvale::shell
