/*
 * Keeps each account's XP and prestige, and turns XP into coins. The level is not stored but
 * worked out from the XP in `of`, so `set` ignores the one it is given. An account without a row
 * counts as having nothing, and `credit` or `set` creates the row when needed.
 */
#include "server/store/experience.h"

#include <algorithm>
#include <cmath>

#include "catalog/experience.h"
#include "server/refusal.h"
#include "server/store/vault.h"

namespace pomvale::server::experience {
namespace {

constexpr std::string_view kSaleReason = "sellXP";

}  // namespace

Count of(Transaction& tx, AccountId account) {
    Rows rows = tx.db.query("SELECT xp, prestige FROM experience WHERE account = ?", account);
    if (!rows.next()) return {};
    const double xp = rows.number(0);
    return {.xp = xp, .level = catalog::levelForXP(xp), .prestige = static_cast<int>(rows.integer(1))};
}

void set(Transaction& tx, AccountId account, const Count& count) {
    tx.db.execute("INSERT OR REPLACE INTO experience (account, xp, prestige) VALUES (?, ?, ?)", account,
                  std::max(count.xp, 0.0), std::clamp(count.prestige, 0, catalog::kMaxPrestige));
}

void credit(Transaction& tx, AccountId account, double xp) {
    // An infinite amount would spoil the sum for good, and a negative one would take XP away.
    if (!std::isfinite(xp) || xp <= 0) return;
    tx.db.execute(
        "INSERT INTO experience (account, xp, prestige) VALUES (?, ?, 0) "
        "ON CONFLICT (account) DO UPDATE SET xp = xp + excluded.xp",
        account, xp);
}

std::int64_t sell(Transaction& tx, AccountId account) {
    const Count count = of(tx, account);
    if (count.level < catalog::kMaxLevel) throw Refusal("Coins refused", "XP can be sold from level 30.");
    // The fraction of a coin is dropped. The price comes from the count read before the reset,
    // which sells all XP at once and raises prestige up to its maximum.
    const auto coins = static_cast<std::int64_t>(catalog::coinsForXP(count.xp));
    set(tx, account, {.xp = 0, .prestige = std::min(count.prestige + 1, catalog::kMaxPrestige)});
    vault::change(tx, account, {.coins = coins}, kSaleReason);
    return coins;
}

}  // namespace pomvale::server::experience
