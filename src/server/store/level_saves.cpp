/*
 * Stores a player's unfinished levels by slot and hands them out by row id; listing them also
 * closes gaps between the slots.
 */
#include "server/store/level_saves.h"

namespace pomvale::server::level_saves {

std::vector<Save> list(Transaction& tx, AccountId account) {
    std::vector<Save> saves;
    for (Rows rows = tx.db.query("SELECT id, saved FROM level_saves WHERE account = ? ORDER BY slot", account);
         rows.next();) {
        saves.push_back({rows.integer(0), rows.integer(1)});
    }
    // Slots 0, 2 and 5 become 0, 1 and 2. Going up in slot order, each target is already free when
    // its turn comes.
    for (std::size_t slot = 0; slot < saves.size(); ++slot) {
        tx.db.execute("UPDATE level_saves SET slot = ?1 WHERE id = ?2 AND slot != ?1", slot, saves[slot].id);
    }
    return saves;
}

std::optional<std::string> load(Transaction& tx, AccountId account, std::int64_t id) {
    return tx.db.text("SELECT level FROM level_saves WHERE id = ? AND account = ?", id, account);
}

// Overwriting a slot keeps the row's id, so an id listed before then loads the new level.
void save(Transaction& tx, AccountId account, std::int64_t slot, std::string_view level) {
    tx.db.execute(
        "INSERT INTO level_saves (account, slot, saved, level) VALUES (?, ?, ?, ?) "
        "ON CONFLICT (account, slot) DO UPDATE SET saved = excluded.saved, level = excluded.level",
        account, slot, tx.now, level);
}

}  // namespace pomvale::server::level_saves
