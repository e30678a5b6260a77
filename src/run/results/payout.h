#pragma once

#include "rules/sim/solo/payout.h"

namespace pomvale::shell {
class Player;
}

namespace pomvale::run {

using sim::kScorePerCoin;

/// What a run has earned a player who is logged in.
struct Payout {
    /// The player's XP before.
    double olxp = 0;
    int addxp = 0;
    int addcoins = 0;
    bool newHighscore = false;
    bool newCombo = false;
};

/// Stores the run's records, counts the round and pays the XP. The coins are left to the caller, for a later moment.
Payout payOut(shell::Player& player, const sim::Run& run);

}  // namespace pomvale::run
