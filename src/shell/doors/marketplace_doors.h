#pragma once

#include <functional>
#include <string>

#include "protocol/message.h"

namespace pomvale::shell {

/// What the shell opens of the trading marketplaces. `marketplace::Marketplace` fills it in.
struct MarketplaceDoors {
    /// Joins the marketplace of a sector ("a" to "e"), a Plus one with `plus`; `done` tells whether the player got in.
    /// One who did not has been told why.
    std::function<void(const std::string& sector, bool plus, std::function<void(bool joined)> done)> joinMarketPlace;
    /// Sends on the marketplace that the player is in, such as a friend request; with none, nothing is sent.
    std::function<void(protocol::Message)> sendOnRoom;
};

}  // namespace pomvale::shell
