#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/store/transaction.h"

/// The advent calendar's doors: one opens each day from the 1st of December to the 24th, once a year.
namespace pomvale::server::calendar {

/// Entry i - 1 is the item behind door i if the player opened it this year.
std::vector<std::optional<std::string>> doorsOf(Transaction& tx, AccountId account);

/// Gives the item behind the door and returns its id. Throws Refusal, with the text that the player reads, for a door
/// that has not come yet or was opened before.
std::string open(Transaction& tx, AccountId account, std::int64_t door);

/// What lies behind a door in a year: the same for everybody.
std::string_view itemBehind(int year, std::int64_t door);

}  // namespace pomvale::server::calendar
