#pragma once

#include <string>

#include "server/store/transaction.h"

/// Who is friends with whom. Friendship is always mutual.
namespace pomvale::server::friends {

/// The friends' record keys joined by ";".
std::string listOf(Transaction& tx, AccountId account);

/// Makes the two friends, or throws Refusal with the reason as `player` should read it.
void befriend(Transaction& tx, const Player& player, const Player& other);

/// Notes a request. False if there is nothing to ask for: the two are the same or already friends.
bool request(Transaction& tx, const Player& requester, const Player& addressee);
/// Makes the two friends if the request is pending, or throws Refusal.
void accept(Transaction& tx, const Player& addressee, const Player& requester);

}  // namespace pomvale::server::friends
