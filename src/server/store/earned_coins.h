#pragma once

#include <optional>
#include <string_view>

#include "server/options.h"
#include "server/store/transaction.h"

/// Coins that a game says its player has earned ("addcoins"). Each reason that a game sends is checked against what
/// the server knows: an award pays what the catalogue says, once, and its XP; a sale of XP what the server counted
/// since the last sale; what the server cannot check is held under the ceilings of honest play. Any other reason is
/// refused.
namespace pomvale::server::earned_coins {

/// The ceiling of a reason that the server cannot check, and nothing for the others.
std::optional<std::int64_t> ceilingPerMinute(std::string_view reason, const CoinCeilings& ceilings);

struct Claim {
    CoinCeilings ceilings;
    /// For a reason with a ceiling: whether the last hour stays under it with this claim (EarningsMeter counts it).
    bool withinCeiling = false;
};

/// Adds the coins, or throws Refusal.
void add(Transaction& tx, const Player& player, std::int64_t amount, std::string_view reason, const Claim& claim);

}  // namespace pomvale::server::earned_coins
