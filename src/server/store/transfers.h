#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/store/transaction.h"

/// Value that changes hands between players: moves between accounts, and holds that set value aside for a deal until
/// it is settled or released. Every check is made inside the transaction, so what commits was true when it committed.
/// Every ledger row written here carries the deal's id.
namespace pomvale::server::transfers {

using DealId = std::int64_t;
using HoldId = std::int64_t;

/// Something that a vault holds in whole units: coins, the copies of one item, or hundredths of trade cash (the
/// balance of the market room's bank account).
struct Asset {
    enum class Kind { Coins, Item, TradeCash };

    static Asset coins() { return {Kind::Coins, {}}; }
    static Asset item(std::string id) { return {Kind::Item, std::move(id)}; }
    static Asset tradeCash() { return {Kind::TradeCash, {}}; }

    /// As the table `holds` keeps it: "coins", "tradecash", or "item:" and the item's id.
    std::string key() const;
    static Asset fromKey(std::string_view key);

    Kind kind = Kind::Coins;
    /// For an item.
    std::string id;

    bool operator==(const Asset&) const = default;
};

/// `amount` units of `asset` from one account to another.
struct Move {
    AccountId from;
    AccountId to;
    Asset asset;
    std::int64_t amount;
};

struct Hold {
    HoldId id;
    DealId deal;
    AccountId account;
    Asset asset;
    std::int64_t amount;
    std::string reason;
};

/// A new deal. `kind` says what sort ("wager", "trade"), `subject` which one (such as a match's key).
DealId openDeal(Transaction& tx, std::string_view kind, std::string_view subject);
std::optional<DealId> findDeal(Transaction& tx, std::string_view kind, std::string_view subject);

/// Makes every move or, by throwing Refusal, none: if an account lacks what it is to give (holds not counted), if an
/// amount is not positive, or if an account would give to itself.
void move(Transaction& tx, DealId deal, const std::vector<Move>& moves, std::string_view reason);

/// Sets `amount` of the account's `asset` aside for the deal, or throws Refusal if that much is not free to spend.
HoldId hold(Transaction& tx, DealId deal, AccountId account, const Asset& asset, std::int64_t amount,
            std::string_view reason);
/// Ends the hold by giving it up: it leaves its owner's vault under the hold's reason, and goes into the vault of `to`
/// if there is one. Throws Refusal if the hold has ended already.
void settle(Transaction& tx, HoldId hold, std::optional<AccountId> to = std::nullopt);
/// Ends the hold and frees what it held. Throws Refusal if it has ended already.
void release(Transaction& tx, HoldId hold);

/// The holds of the deal that have not ended.
std::vector<Hold> heldFor(Transaction& tx, DealId deal);
/// How much of the asset the account has set aside in holds that have not ended.
std::int64_t held(Transaction& tx, AccountId account, const Asset& asset);

}  // namespace pomvale::server::transfers
