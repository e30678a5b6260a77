#pragma once

#include "server/store/transaction.h"

/// What a match for points owes its racers by the room's standings, which the game claims as "MP win". A player has at
/// most one claim waiting, that of their latest match, and it pays once.
namespace pomvale::server::match_winnings {

/// In place of anything the player was owed before.
void owe(Transaction& tx, AccountId account, std::int64_t coins);
/// Pays `amount` of what is owed and ends the claim. Throws Refusal if nothing is owed or less than that.
void claim(Transaction& tx, AccountId account, std::int64_t amount);

}  // namespace pomvale::server::match_winnings
