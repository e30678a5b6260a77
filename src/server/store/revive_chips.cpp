/*
 * Keeps an account's chip count in step with its proven runs. `book` remembers what each ticket
 * has added and taken, so a later proof of the same ticket replaces the earlier booking instead of
 * adding to it. Changes of the count go through `set`, which also writes the player's record.
 */
#include "server/store/revive_chips.h"

#include <nlohmann/json.hpp>
#include <string>

#include "server/store/records.h"
#include "server/web/signature.h"

namespace pomvale::server::revive_chips {
namespace {

/// The check text that the game expects beside a count.
std::string tagOf(const Player& player, int chips) {
    return md5Hex(player.userId() + ":" + std::to_string(chips));
}

}  // namespace

int held(Transaction& tx, AccountId account) {
    return static_cast<int>(tx.db.integer("SELECT chips FROM revive_chips WHERE account = ?", account).value_or(0));
}

bool book(Transaction& tx, const Player& player, std::int64_t ticket, const Tally& tally) {
    Rows rows = tx.db.query("SELECT found, spent FROM run_ticket_chips WHERE ticket = ?", ticket);
    const bool booked = rows.next();
    const std::int64_t bookedFound = booked ? rows.integer(0) : 0;
    const std::int64_t bookedSpent = booked ? rows.integer(1) : 0;
    const std::int64_t now = held(tx, player.id);
    // Undoes this ticket's earlier booking. With 5 chips now and 2 found and 1 spent booked, the
    // count before was 4; a new tally of 3 found and 1 spent makes it 6.
    const std::int64_t before = now - bookedFound + bookedSpent;
    const std::int64_t after = before + tally.found - tally.spent;
    // A count below zero: chips that an earlier proof of this ticket found were spent, and this one never found them.
    if (tally.needed > before || after < 0) return false;
    // The same tally proven again changes nothing, so no table or record is written.
    if (booked && bookedFound == tally.found && bookedSpent == tally.spent) return true;

    tx.db.execute("INSERT OR REPLACE INTO run_ticket_chips (ticket, found, spent) VALUES (?, ?, ?)", ticket,
                  tally.found, tally.spent);
    if (after != now) set(tx, player, static_cast<int>(after));
    return true;
}

void set(Transaction& tx, const Player& player, int chips) {
    tx.db.execute("INSERT OR REPLACE INTO revive_chips (account, chips) VALUES (?, ?)", player.id, chips);
    records::setKey(tx, player, "scchips", nlohmann::json(chips));
    records::setKey(tx, player, "sccs", nlohmann::json(tagOf(player, chips)));
}

}  // namespace pomvale::server::revive_chips
