/*
 * Keeps one debt for each player, which owe() replaces and claim() pays into the vault.
 */
#include "server/store/match_winnings.h"

#include "server/refusal.h"
#include "server/store/vault.h"

namespace pomvale::server::match_winnings {

constexpr std::string_view kReason = "MP win";

void owe(Transaction& tx, AccountId account, std::int64_t coins) {
    tx.db.execute("INSERT OR REPLACE INTO match_winnings (account, coins) VALUES (?, ?)", account, coins);
}

void claim(Transaction& tx, AccountId account, std::int64_t amount) {
    const auto owed = tx.db.integer("SELECT coins FROM match_winnings WHERE account = ?", account);
    if (!owed || amount > *owed) throw Refusal("Nothing owed", "That amount cannot be added.");
    // The whole debt goes, whatever the amount: with 100 owed, a claim of 60 pays 60 and ends the
    // other 40 too.
    tx.db.execute("DELETE FROM match_winnings WHERE account = ?", account);
    vault::change(tx, account, {.coins = amount}, kReason);
}

}  // namespace pomvale::server::match_winnings
