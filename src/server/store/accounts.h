#pragma once

#include <optional>
#include <string_view>

#include "server/store/transaction.h"

/// Who has an account. Names are unique without regard to case.
namespace pomvale::server::accounts {

/// Throws Refusal unless the name is 1 to 20 letters, digits and "_", and the password is of a usable length.
void checkCredentials(std::string_view name, std::string_view password);

/// The account of exactly this spelling.
std::optional<Player> find(Transaction& tx, std::string_view name);
/// The account of this name written in any case.
std::optional<Player> findInAnySpelling(Transaction& tx, std::string_view name);
std::optional<Player> findByUserId(Transaction& tx, std::string_view userId);
/// The account of this name, or nothing if the name is free. Throws Refusal if it is taken in another spelling.
std::optional<Player> findForLogin(Transaction& tx, std::string_view name);
std::optional<Player> findByInviteCode(Transaction& tx, std::string_view code);

/// `madeFrom` is the address of the login that makes it; empty when the operator does.
Player create(Transaction& tx, std::string_view name, std::string_view passwordHash, std::string_view madeFrom = {});

std::string passwordHash(Transaction& tx, AccountId account);
void setPasswordHash(Transaction& tx, AccountId account, std::string_view passwordHash);
std::string inviteCode(Transaction& tx, AccountId account);

}  // namespace pomvale::server::accounts
