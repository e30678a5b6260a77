#pragma once

#include "server/store/transaction.h"

/// The server's own count of the marketplace deals that each account closed without the trading pass, by UTC day.
namespace pomvale::server::marketplace_deals {

/// Today's deals of the account.
std::int64_t today(Transaction& tx, AccountId account);
/// One more deal today.
void count(Transaction& tx, AccountId account);

}  // namespace pomvale::server::marketplace_deals
