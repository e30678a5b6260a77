#pragma once

#include <array>
#include <cmath>

// Levels, prestige and the sale of XP: the rules that the game shows and the server pays by.
namespace pomvale::catalog {

inline constexpr int kMaxLevel = 30;
inline constexpr int kMaxPrestige = 5;

/// The total XP must be above entry L - 1 to leave level L.
inline constexpr auto levelsteps = [] {
    std::array<int, kMaxLevel - 1> steps{};
    for (int k = 0; auto& step : steps) step = static_cast<int>((100 + 125 * k++) * 1.5 + 558 + 0.5);
    return steps;
}();

/// The level that a total of `xp` reaches, however many steps that takes at once.
inline constexpr int levelForXP(double xp) {
    int level = 1;
    while (level < kMaxLevel && xp > levelsteps[static_cast<std::size_t>(level - 1)]) ++level;
    return level;
}

/// The coins that a sale of `xp` pays, halves rounded up.
inline double coinsForXP(double xp) {
    constexpr double kXpPerCoin = 20;
    return std::floor(xp / kXpPerCoin + 0.5);
}

}  // namespace pomvale::catalog
