#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/store/transaction.h"

/// Gift codes and chest codes. The operator makes them, and each serves once. Codes are taken as a player typed them.
/// Every function that takes a guesser throws Refusal while that player, or their address, has too many recent wrong
/// tries.
namespace pomvale::server::codes {

/// Who tries a code, and from where: new accounts must not bring fresh tries.
struct Guesser {
    AccountId account;
    std::string address;
};

/// A new code for the item. Throws Refusal if there is no such item.
std::string makeGiftCode(Transaction& tx, std::string_view item);
/// A new code for a chest. Throws Refusal if there is no such kind.
std::string makeChestCode(Transaction& tx, std::string_view kind);

struct Gift {
    std::string item;
    bool usedBefore;
};

/// What a gift code stands for, without using it. Nothing for an unknown code.
std::optional<Gift> lookUpGift(Transaction& tx, const Guesser& guesser, std::string_view typed);
/// The same, but an unused code is used and its item given.
std::optional<Gift> redeemGift(Transaction& tx, const Guesser& guesser, std::string_view typed);
/// Uses a code of that kind of chest and gives `prize`. False if there is no such code, or it has been used.
bool redeemChest(Transaction& tx, const Guesser& guesser, std::string_view kind, std::string_view typed,
                 std::string_view prize);

}  // namespace pomvale::server::codes
