#pragma once

#include <string_view>
#include <vector>

#include "server/store/transaction.h"

/// The daily challenges: three of the four kinds each UTC day, each paying its reward once an account and day.
namespace pomvale::server::daily_challenges {

struct DailyChallenge {
    /// Tells the day and the kind apart, so that a reward claimed with it can be checked against today.
    std::int64_t id;
    std::string_view type;
    /// The item that the run needs; empty when none.
    std::string_view required;
    std::string_view reward;
    std::string_view rewardName;
};

/// Those of the UTC day that holds `now` (Unix seconds).
std::vector<DailyChallenge> ofDay(std::int64_t now);

/// Whether `id` is one of today's challenges, and of the kind `type`.
bool isOfToday(Transaction& tx, std::int64_t id, std::string_view type);

/// Gives the reward of today's challenge `id`, and returns its item. Throws Refusal if the challenge is not one of
/// today's or its reward was taken today already.
std::string_view payReward(Transaction& tx, AccountId account, std::int64_t id);

}  // namespace pomvale::server::daily_challenges
