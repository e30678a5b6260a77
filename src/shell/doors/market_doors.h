#pragma once

#include <functional>
#include <string>

namespace pomvale::shell {

/// What the shell opens of the walkable market rooms. `market::Market` fills it in.
struct MarketDoors {
    /// Joins a market room; `done` tells whether the player got in. One who did not has been told why.
    std::function<void(const std::string& roomId, std::function<void(bool joined)> done)> joinMarketRoom;
};

}  // namespace pomvale::shell
