#pragma once

#include <string_view>

#include "server/options.h"
#include "server/store/transaction.h"

/// Coins that a game says its player has earned ("addcoins"). Each reason that a game sends is checked against what
/// the server knows: an award pays what the catalogue says, once; a sale of XP what the stored record is worth, once a
/// prestige step; what the server cannot check is held under the ceilings of honest play. Any other reason is refused.
namespace pomvale::server::earned_coins {

/// Adds the coins, or throws Refusal.
void add(Transaction& tx, const Player& player, std::int64_t amount, std::string_view reason,
         const CoinCeilings& ceilings);

}  // namespace pomvale::server::earned_coins
