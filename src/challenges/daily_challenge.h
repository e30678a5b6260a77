#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pomvale::challenges {

/// One of the day's challenges: a run with a goal of its own, which may need an item and pays another.
struct DailyChallenge {
    /// The web service's id, with which the reward is claimed.
    std::string id;
    /// "gskate", "nkick", "coincollect" or "football"; another kind shows but has no goal.
    std::string type;
    /// The item that the run needs; empty when none.
    std::string required;
    std::string reward;
    std::string reward_name;
};

/// What it costs to borrow an item for an hour.
inline constexpr int kBorrowPrice = 100;
inline constexpr double kBorrowSeconds = 3600;
/// The one required item that can also be bought outright, at the shop's price.
inline constexpr std::string_view kBuyableItem = "soccershoes";

/// Nothing for a text that is no JSON list. Members of another type read as empty.
std::optional<std::vector<DailyChallenge>> readDailyList(std::string_view text);

}  // namespace pomvale::challenges
