#pragma once

#include <span>
#include <string_view>

namespace pomvale::shell {

/// A one-time award and what it pays.
struct Achievement {
    std::string_view id;
    std::string_view n;  ///< The title.
    int xp;
    int coins;
    std::string_view desc;
};

/// How many awards there are.
inline constexpr int a_all_num = 44;

std::span<const Achievement> achievement_data();
/// Null for an unknown id.
const Achievement* findAchievement(std::string_view id);

}  // namespace pomvale::shell
