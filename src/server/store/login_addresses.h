#pragma once

#include <string_view>

#include "server/store/transaction.h"

/// Where accounts are made and used from, for the limits on logins that look at the address.
namespace pomvale::server::login_addresses {

/// The accounts that logins from `address` have made since `since` (Unix time).
int accountsMadeFrom(Transaction& tx, std::string_view address, std::int64_t since);

/// Notes that the account has just logged in from `address`, and forgets the addresses it last used before
/// `forgetBefore`.
void noteLogin(Transaction& tx, AccountId account, std::string_view address, std::int64_t forgetBefore);
/// Whether the account has logged in from `address` since `since`.
bool hasLoggedInFrom(Transaction& tx, AccountId account, std::string_view address, std::int64_t since);

}  // namespace pomvale::server::login_addresses
