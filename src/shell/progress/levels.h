#pragma once

#include <array>

namespace pomvale::shell {

inline constexpr int kMaxLevel = 30;
inline constexpr int kMaxPrestige = 5;

/// The total XP must be above entry L - 1 to leave level L.
inline constexpr auto levelsteps = [] {
    std::array<int, kMaxLevel - 1> steps{};
    for (int k = 0; auto& step : steps) step = static_cast<int>((100 + 125 * k++) * 1.5 + 558 + 0.5);
    return steps;
}();

/// How far `xp` has come from the start of `level` to the next, from 0 to 1. The last level is always full.
double levelFraction(int level, double xp);
/// The coins that a sale of `xp` pays.
double coinsForXP(double xp);

}  // namespace pomvale::shell
