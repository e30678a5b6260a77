/*
 * Moves assets between vaults and sets them aside in holds, with a deal's id on each change. A
 * hold is only a row: the asset stays in its owner's vault and `hold` subtracts what is already
 * held when it checks what is free. `settle` turns the row into real vault changes, `release`
 * merely ends it. The state goes from 'held' to 'settled' or 'released' once and never back.
 * Refusals are thrown, and undoing earlier steps is left to the caller's transaction.
 */
#include "server/store/transfers.h"

#include "server/refusal.h"
#include "server/store/vault.h"

namespace pomvale::server::transfers {
namespace {

// These are stored in `holds`, so rows already written depend on them. The prefix keeps items
// apart from currencies: an item with the id "coins" has the key "item:coins".
constexpr std::string_view kCoinsKey = "coins", kTradeCashKey = "tradecash", kItemKeyPrefix = "item:";

// A negative amount takes from the vault, a positive one adds to it.
vault::Change changeOf(const Asset& asset, std::int64_t amount) {
    switch (asset.kind) {
        case Asset::Kind::Coins: return {.coins = amount};
        case Asset::Kind::TradeCash: return {.tradeCash = amount};
        case Asset::Kind::Item: break;
    }
    return {.item = asset.id, .count = amount};
}

std::int64_t owned(Transaction& tx, AccountId account, const Asset& asset) {
    switch (asset.kind) {
        case Asset::Kind::Coins: return vault::coins(tx, account);
        case Asset::Kind::TradeCash: return vault::tradeCash(tx, account);
        case Asset::Kind::Item: break;
    }
    return vault::count(tx, account, asset.id);
}

// Reads by position: id, deal, account, asset, amount, reason. Both queries on `holds` that feed
// it select in that order.
Hold holdFrom(const Rows& rows) {
    return {rows.integer(0), rows.integer(1), rows.integer(2), Asset::fromKey(rows.text(3)),
            rows.integer(4), rows.text(5)};
}

/// The hold, if it has not ended.
Hold heldOne(Transaction& tx, HoldId hold) {
    // Filtering on the state makes a second settle or release of the same hold throw before it
    // touches a vault.
    Rows rows =
        tx.db.query("SELECT id, deal, account, asset, amount, reason FROM holds WHERE id = ? AND state = 'held'", hold);
    if (!rows.next()) throw Refusal("Hold ended", "That has been settled already.");
    return holdFrom(rows);
}

void end(Transaction& tx, const Hold& hold, std::string_view state) {
    tx.db.execute("UPDATE holds SET state = ?, ended = ? WHERE id = ? AND state = 'held'", state, tx.now, hold.id);
}

}  // namespace

std::string Asset::key() const {
    switch (kind) {
        case Kind::Coins: return std::string(kCoinsKey);
        case Kind::TradeCash: return std::string(kTradeCashKey);
        case Kind::Item: break;
    }
    return std::string(kItemKeyPrefix) + id;
}

Asset Asset::fromKey(std::string_view key) {
    // "item:hat" gives the item "hat". What matches neither this prefix nor trade cash reads as
    // coins, so a new kind of asset needs its own branch here as well as in `key`.
    if (key.starts_with(kItemKeyPrefix)) return item(std::string(key.substr(kItemKeyPrefix.size())));
    if (key == kTradeCashKey) return tradeCash();
    return coins();
}

DealId openDeal(Transaction& tx, std::string_view kind, std::string_view subject) {
    tx.db.execute("INSERT INTO deals (kind, subject, opened) VALUES (?, ?, ?)", kind, subject, tx.now);
    return tx.db.lastInsertedId();
}

std::optional<DealId> findDeal(Transaction& tx, std::string_view kind, std::string_view subject) {
    // The highest id wins where several deals share a kind and subject.
    return tx.db.integer("SELECT id FROM deals WHERE kind = ? AND subject = ? ORDER BY id DESC LIMIT 1", kind, subject);
}

void move(Transaction& tx, DealId deal, const std::vector<Move>& moves, std::string_view reason) {
    // Moves are checked and applied one by one, so those before a refused one have already been
    // made. Only the rollback takes them back; a caller that catches the Refusal must not let the
    // transaction commit.
    for (const Move& move : moves) {
        if (move.amount <= 0) throw Refusal("Bad amount", "That amount cannot be moved.");
        if (move.from == move.to) throw Refusal("Bad transfer", "Nobody can trade with themselves.");
        vault::change(tx, move.from, changeOf(move.asset, -move.amount), reason, deal);
        vault::change(tx, move.to, changeOf(move.asset, move.amount), reason, deal);
    }
}

HoldId hold(Transaction& tx, DealId deal, AccountId account, const Asset& asset, std::int64_t amount,
            std::string_view reason) {
    if (amount <= 0) throw Refusal("Bad amount", "That amount cannot be set aside.");
    // With 100 coins owned and 30 held, a hold of 70 passes and one of 71 is refused.
    if (amount > owned(tx, account, asset) - held(tx, account, asset)) {
        if (asset.kind == Asset::Kind::Coins) throw Refusal("Not enough coins", "You don't have enough coins!");
        if (asset.kind == Asset::Kind::TradeCash)
            throw Refusal("Not enough trade cash", "You don't have enough tradecash!");
        throw Refusal("Item not owned", "You don't own that item.");
    }
    // No state is given, so the table's default has to be 'held' for the other queries to find the
    // row.
    tx.db.execute("INSERT INTO holds (deal, account, asset, amount, reason, placed) VALUES (?, ?, ?, ?, ?, ?)", deal,
                  account, asset.key(), amount, reason, tx.now);
    // The vault's contents are the same, but what is free to spend is not, so the player is sent a
    // fresh vault.
    tx.changedVaults.insert(account);
    return tx.db.lastInsertedId();
}

void settle(Transaction& tx, HoldId id, std::optional<AccountId> to) {
    const Hold hold = heldOne(tx, id);
    // Ended before the vault is changed, so the amount is not counted as held once it is gone.
    // With 100 owned and 30 held, this leaves 70 owned and none held: 70 are free before and
    // after.
    end(tx, hold, "settled");
    vault::change(tx, hold.account, changeOf(hold.asset, -hold.amount), hold.reason, hold.deal);
    if (to) vault::change(tx, *to, changeOf(hold.asset, hold.amount), hold.reason, hold.deal);
}

void release(Transaction& tx, HoldId id) {
    end(tx, heldOne(tx, id), "released");
    // No vault change happens here that could mark the account, so it is marked by hand.
    tx.changedVaults.insert(tx.db.integer("SELECT account FROM holds WHERE id = ?", id).value());
}

std::vector<Hold> heldFor(Transaction& tx, DealId deal) {
    std::vector<Hold> holds;
    Rows rows = tx.db.query(
        "SELECT id, deal, account, asset, amount, reason FROM holds WHERE deal = ? AND state = 'held' ORDER BY id",
        deal);
    while (rows.next()) holds.push_back(holdFrom(rows));
    return holds;
}

std::int64_t held(Transaction& tx, AccountId account, const Asset& asset) {
    // The sum over no rows is NULL, which coalesce turns into 0.
    return tx.db
        .integer("SELECT coalesce(sum(amount), 0) FROM holds WHERE account = ? AND asset = ? AND state = 'held'",
                 account, asset.key())
        .value_or(0);
}

}  // namespace pomvale::server::transfers
