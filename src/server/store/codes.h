#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/store/transaction.h"

/// Gift codes and chest codes. The operator makes them, and each serves once. Codes are taken as a player typed them.
/// Every function that takes an account throws Refusal while that player has too many recent wrong tries.
namespace pomvale::server::codes {

/// A new code for the item. Throws Refusal if there is no such item.
std::string makeGiftCode(Transaction& tx, std::string_view item);
/// A new code for a chest. Throws Refusal if there is no such kind.
std::string makeChestCode(Transaction& tx, std::string_view kind);

struct Gift {
    std::string item;
    bool usedBefore;
};

/// What a gift code stands for, without using it. Nothing for an unknown code.
std::optional<Gift> lookUpGift(Transaction& tx, AccountId account, std::string_view typed);
/// The same, but an unused code is used and its item given.
std::optional<Gift> redeemGift(Transaction& tx, AccountId account, std::string_view typed);
/// Uses a code of that kind of chest and gives `prize`. False if there is no such code, or it has been used.
bool redeemChest(Transaction& tx, AccountId account, std::string_view kind, std::string_view typed,
                 std::string_view prize);

}  // namespace pomvale::server::codes
