#pragma once

#include <optional>
#include <string_view>

#include "protocol/wire.h"
#include "server/store/transaction.h"

/// A player's coins and items. Every change goes through here, and so gets its ledger row.
namespace pomvale::server::vault {

/// Amounts to add; negative ones take away.
struct Change {
    std::int64_t coins = 0;
    std::string_view item = {};
    std::int64_t count = 0;
    /// Hundredths of trade cash, kept in the player's bank account (bank.h), which must exist.
    std::int64_t tradeCash = 0;
};

/// Throws Refusal if coins or count would fall below what holds set aside (transfers.h) or grow too large, or if the
/// item is unknown. The ledger row carries the deal, if the change belongs to one.
void change(Transaction& tx, AccountId account, const Change& change, std::string_view reason,
            std::optional<std::int64_t> deal = std::nullopt);
/// Buys one unit at the shop's price, or throws Refusal.
void buy(Transaction& tx, AccountId account, std::string_view item);

/// What the vault holds, also what holds set aside.
std::int64_t coins(Transaction& tx, AccountId account);
std::int64_t count(Transaction& tx, AccountId account, std::string_view item);
/// Hundredths of trade cash in the bank account, also what holds set aside; 0 without an account.
std::int64_t tradeCash(Transaction& tx, AccountId account);
/// What the player can spend, as the game is told it: holds are not counted.
protocol::VaultState load(Transaction& tx, AccountId account);

}  // namespace pomvale::server::vault
