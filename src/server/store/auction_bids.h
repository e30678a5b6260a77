#pragma once

#include <cstdint>

#include "server/store/transaction.h"

/// What each player has paid for the items won at the market room's auctions, which ranks the top bidders.
namespace pomvale::server::auction_bids {

/// Adds `paid` hundredths of trade cash to the player's sum.
void add(Transaction& tx, AccountId account, std::int64_t paid);

}  // namespace pomvale::server::auction_bids
