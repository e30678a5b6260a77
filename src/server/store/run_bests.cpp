/*
 * Keeps the highest proven score and combo of each account. `raise` stores the new bests first and
 * then lifts the player's record to them where it shows less; a record that already shows as much
 * is left alone.
 */
#include "server/store/run_bests.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "server/store/records.h"

namespace pomvale::server::run_bests {

Bests of(Transaction& tx, AccountId account) {
    Rows rows = tx.db.query("SELECT highscore, combo FROM run_bests WHERE account = ?", account);
    // An account without a proven run has no row and reads as zeros.
    return rows.next() ? Bests{rows.number(0), rows.number(1)} : Bests{};
}

void raise(Transaction& tx, const Player& player, double highscore, double combo) {
    const Bests before = of(tx, player.id);
    // Each best is raised on its own: a run with a lower score but a higher combo lifts the combo
    // alone.
    const Bests after{std::max(before.highscore, highscore), std::max(before.combo, combo)};
    tx.db.execute("INSERT OR REPLACE INTO run_bests (account, highscore, combo) VALUES (?, ?, ?)", player.id,
                  after.highscore, after.combo);
    // A record saved while the run was being replayed was held to the bests of before.
    const PlayerRecord record = records::load(tx, player);
    if (record.number("highscore") < after.highscore)
        records::setKey(tx, player, "highscore", nlohmann::json(after.highscore));
    if (record.number("combo_highscore") < after.combo)
        records::setKey(tx, player, "combo_highscore", nlohmann::json(after.combo));
}

}  // namespace pomvale::server::run_bests
