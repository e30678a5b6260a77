#pragma once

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
};

/// Throws Refusal if coins or count would fall below zero or grow too large, or if the item is unknown.
void change(Transaction& tx, AccountId account, const Change& change, std::string_view reason);
/// Buys one unit at the shop's price, or throws Refusal.
void buy(Transaction& tx, AccountId account, std::string_view item);

std::int64_t coins(Transaction& tx, AccountId account);
std::int64_t count(Transaction& tx, AccountId account, std::string_view item);
protocol::VaultState load(Transaction& tx, AccountId account);

}  // namespace pomvale::server::vault
