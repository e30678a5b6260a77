/*
 * Changes and reads a player's coins, items and trade cash, which live in the tables accounts,
 * items and bank_accounts. The stored balances include what holds set aside, so a withdrawal is
 * checked against the held amount, and load subtracts it for the game. A change applies its
 * nonzero parts one by one, then writes a single ledger row for all of them and marks the vault as
 * changed. A part that is refused throws after earlier parts may have been written, so the
 * transaction must not be committed then.
 */
#include "server/store/vault.h"

#include <limits>

#include "catalog/items.h"
#include "catalog/shop.h"
#include "server/refusal.h"
#include "server/store/transfers.h"

namespace pomvale::server::vault {
namespace {

/// The game keeps the balance in 32 bits.
constexpr std::int64_t kMaxCoins = std::numeric_limits<std::int32_t>::max();
/// The game keeps an entry for each copy.
constexpr std::int64_t kMaxCopies = protocol::kMaxCopiesOfAnItem;
constexpr std::size_t kMaxReasonBytes = 200;
/// Whoever opens a player's card is sent an id for each copy the player owns, in one message that must stay within
/// what a game accepts (4 MiB).
constexpr auto kMaxInventoryTextBytes = static_cast<std::int64_t>(protocol::kMaxInventoryTextBytes);

void checkInventoryText(Transaction& tx, AccountId account, std::string_view item, std::int64_t added) {
    const std::int64_t bytes =
        tx.db.integer("SELECT coalesce(sum(count * (length(item) + 1)), 0) FROM items WHERE account = ?", account)
            .value_or(0);
    const auto each = static_cast<std::int64_t>(item.size()) + 1;
    // Called for additions only. Dividing the room left, instead of multiplying `added`, cannot
    // overflow: with 100 bytes left and an item name of 9 bytes, a copy takes 10, so 10 copies
    // pass and 11 are refused.
    if (added > (kMaxInventoryTextBytes - bytes) / each) {
        throw Refusal("Vault full", "Your vault cannot hold any more items.");
    }
}

using transfers::Asset;

void changeCoins(Transaction& tx, AccountId account, std::int64_t amount) {
    const std::int64_t balance = coins(tx, account);
    // The held part must stay: with a balance of 100 and 30 held, the limit is 30 - 100 = -70, so
    // -70 passes and -80 is refused. A credit skips this test.
    if (amount < 0 && amount < transfers::held(tx, account, Asset::coins()) - balance)
        throw Refusal("Not enough coins", "You don't have enough coins!");
    // Compared by subtraction, so that a huge amount is refused before balance + amount could
    // overflow.
    if (amount > kMaxCoins - balance) throw Refusal("Too many coins", "Your vault cannot hold that many coins.");
    tx.db.execute("UPDATE accounts SET coins = ? WHERE id = ?", balance + amount, account);
}

/// A bank balance stays far from where sums of hundredths could overflow.
constexpr std::int64_t kMaxTradeCash = 1'000'000'000'000;

void changeTradeCash(Transaction& tx, AccountId account, std::int64_t amount) {
    const auto balance = tx.db.integer("SELECT balance FROM bank_accounts WHERE account = ?", account);
    // Even a credit needs the account to exist, whereas tradeCash reports 0 without one.
    if (!balance) throw Refusal("No bank account", "You don't have a bank account.");
    if (amount < 0 && amount < transfers::held(tx, account, Asset::tradeCash()) - *balance)
        throw Refusal("Not enough trade cash", "You don't have enough tradecash!");
    if (amount > kMaxTradeCash - *balance) throw Refusal("Too much trade cash", "Your account cannot hold that much.");
    tx.db.execute("UPDATE bank_accounts SET balance = ? WHERE account = ?", *balance + amount, account);
}

void changeCount(Transaction& tx, AccountId account, std::string_view item, std::int64_t amount) {
    const std::int64_t owned = count(tx, account, item);
    if (amount < 0 && amount < transfers::held(tx, account, Asset::item(std::string(item))) - owned)
        throw Refusal("Item not owned", "You don't own that item.");
    // Only additions need a known item, so copies of an item that the catalog no longer lists can
    // still be taken away.
    if (amount > 0 && !catalog::kindOf(item)) throw Refusal("Unknown item", "There is no such item.");
    if (amount > kMaxCopies - owned) throw Refusal("Too many items", "Your vault cannot hold more of that item.");
    if (amount > 0) checkInventoryText(tx, account, item, amount);
    // A count of zero is kept as no row at all, which count() reads back as 0.
    if (owned + amount == 0) {
        tx.db.execute("DELETE FROM items WHERE account = ? AND item = ?", account, item);
    } else {
        // Stores the new total, not a difference, so it relies on `owned` having been read in this
        // same transaction.
        tx.db.execute(
            "INSERT INTO items (account, item, count) VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET count = ?3",
            account, item, owned + amount);
    }
}

}  // namespace

void change(Transaction& tx, AccountId account, const Change& change, std::string_view reason,
            std::optional<std::int64_t> deal) {
    if (change.coins != 0) changeCoins(tx, account, change.coins);
    if (change.count != 0) changeCount(tx, account, change.item, change.count);
    if (change.tradeCash != 0) changeTradeCash(tx, account, change.tradeCash);
    // Reached only when all parts have passed, so a refused change gets neither a ledger row nor
    // an entry in changedVaults. A reason that is too long is cut, not refused.
    tx.db.execute(
        "INSERT INTO ledger (account, time, coins, item, count, reason, deal, trade_cash) VALUES (?, ?, ?, ?, ?, ?, ?, "
        "?)",
        account, tx.now, change.coins, change.item, change.count, reason.substr(0, kMaxReasonBytes), deal,
        change.tradeCash);
    tx.changedVaults.insert(account);
}

void buy(Transaction& tx, AccountId account, std::string_view item) {
    const catalog::ShopItem* row = catalog::findShopItem(item);
    if (!row) throw Refusal("Not for sale", "The shop does not sell that item.");
    // Both parts go into one change, and so into one ledger row: for a price of 250 it holds -250
    // coins and 1 copy. Coins are changed first, so a player who is short of them hears that
    // before any limit on items.
    change(tx, account, {.coins = -row->price, .item = item, .count = 1}, std::string("buy ").append(item));
}

std::int64_t coins(Transaction& tx, AccountId account) {
    // The account must exist: there is no fallback to 0 here as in count and tradeCash.
    return tx.db.integer("SELECT coins FROM accounts WHERE id = ?", account).value();
}

std::int64_t count(Transaction& tx, AccountId account, std::string_view item) {
    return tx.db.integer("SELECT count FROM items WHERE account = ? AND item = ?", account, item).value_or(0);
}

std::int64_t tradeCash(Transaction& tx, AccountId account) {
    return tx.db.integer("SELECT balance FROM bank_accounts WHERE account = ?", account).value_or(0);
}

protocol::VaultState load(Transaction& tx, AccountId account) {
    const std::int64_t spendable = coins(tx, account) - transfers::held(tx, account, Asset::coins());
    // The cast fits because changeCoins keeps the balance within 32 bits.
    protocol::VaultState state{.coins = static_cast<std::int32_t>(spendable)};
    // Most vaults hold nothing aside, and need no look-up for each item.
    const bool anyHeld =
        tx.db.integer("SELECT 1 FROM holds WHERE account = ? AND state = 'held' LIMIT 1", account).has_value();
    for (Rows rows = tx.db.query("SELECT item, count FROM items WHERE account = ? ORDER BY id", account);
         rows.next();) {
        std::string item = rows.text(0);
        const std::int64_t free = rows.integer(1) - (anyHeld ? transfers::held(tx, account, Asset::item(item)) : 0);
        // An item whose copies are all held is left out: 3 owned with 1 held are sent as 2, 1
        // owned with 1 held not at all. The name is moved only here, after the look-up above has
        // used it.
        if (free > 0) state.items.push_back({std::move(item), static_cast<std::uint32_t>(free)});
    }
    return state;
}

}  // namespace pomvale::server::vault
