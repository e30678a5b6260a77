/*
 * Records each box relayed to an account and later matches the boxes of a run's proof against
 * those records. `claim` ties a record to a ticket, so one relayed box cannot back two.
 */
#include "server/store/troll_boxes.h"

namespace pomvale::server::troll_boxes {

void relay(Transaction& tx, AccountId victim, Spot spot, std::int64_t nowMs) {
    tx.db.execute("INSERT INTO troll_boxes (account, x, y, relayed_ms) VALUES (?, ?, ?, ?)", victim, spot.x, spot.y,
                  nowMs);
}

bool claim(Transaction& tx, AccountId account, std::int64_t ticket, std::int64_t fromMs, std::int64_t toMs,
           const std::vector<Spot>& boxes) {
    // Frees this ticket's boxes first; otherwise a second proof with the same boxes would find
    // them taken.
    tx.db.execute("UPDATE troll_boxes SET ticket = NULL WHERE ticket = ?", ticket);
    for (const Spot& spot : boxes) {
        // Each match takes one free record, oldest first, so two boxes on one spot need two
        // relays. Both ends of the time range count.
        const auto box = tx.db.integer(
            "SELECT id FROM troll_boxes WHERE account = ? AND x = ? AND y = ? AND relayed_ms BETWEEN ? AND ? "
            "AND ticket IS NULL ORDER BY id LIMIT 1",
            account, spot.x, spot.y, fromMs, toMs);
        if (!box) return false;
        tx.db.execute("UPDATE troll_boxes SET ticket = ? WHERE id = ?", ticket, *box);
    }
    return true;
}

}  // namespace pomvale::server::troll_boxes
