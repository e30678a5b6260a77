#pragma once

#include <cstdint>

#include "server/store/transaction.h"

/// XP as the server counts it, apart from the record that the game saves: only what the server has checked adds to
/// it (proven runs, the awards it pays, the matches it ranks), and the level that a sale needs follows from it.
namespace pomvale::server::experience {

struct Count {
    /// Counted since the last sale.
    double xp = 0;
    int level = 1;
    /// Raised by each sale, up to 5.
    int prestige = 0;
};

Count of(Transaction& tx, AccountId account);

/// Adds checked XP to the account's count.
void credit(Transaction& tx, AccountId account, double xp);

/// Sells all the XP counted since the last sale, from level 30: pays XP / 20 (halves up) under the reason "sellXP",
/// sets the count to 0 and raises the prestige up to 5; sales go on at 5. Returns the coins paid, or throws Refusal.
std::int64_t sell(Transaction& tx, AccountId account);

/// Sets the count outright: the operator's word.
void set(Transaction& tx, AccountId account, const Count& count);

}  // namespace pomvale::server::experience
