#pragma once

#include <optional>
#include <string_view>

#include "server/options.h"
#include "server/store/transaction.h"

/// Coins that a game says its player has earned ("addcoins"). Each reason that a game sends is checked against what
/// the server knows: an award pays what the catalogue says, once, and its XP; a sale of XP what the server counted
/// since the last sale; a run's its proof (rooms/core_runs.h). What the server cannot check pays nothing: any other
/// reason is refused.
namespace pomvale::server::earned_coins {

/// Adds the coins, or throws Refusal.
void add(Transaction& tx, const Player& player, std::int64_t amount, std::string_view reason);

}  // namespace pomvale::server::earned_coins
