#pragma once

#include "server/store/transaction.h"

/// The best score and box-jump combo of each account's proven runs: what the boards may show of a player's record.
namespace pomvale::server::run_bests {

struct Bests {
    double highscore = 0;
    double combo = 0;
};

Bests of(Transaction& tx, AccountId account);

/// Raises the bests to a proven run's, and the record's "highscore" and "combo_highscore" with them.
void raise(Transaction& tx, const Player& player, double highscore, double combo);

}  // namespace pomvale::server::run_bests
