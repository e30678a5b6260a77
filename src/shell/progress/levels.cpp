/*
 * Turns an XP total into the share of a level that is filled.
 */
#include "shell/progress/levels.h"

#include <algorithm>

namespace pomvale::shell {

double levelFraction(int level, double xp) {
    if (level >= kMaxLevel) return 1;
    const auto index = static_cast<std::size_t>(std::max(level, 1) - 1);
    // Level 1 starts at 0, and level 3 runs from `levelsteps[1]` to `levelsteps[2]`. Levels below
    // 1 count as 1.
    const double from = index == 0 ? 0 : levelsteps[index - 1];
    return std::clamp((xp - from) / (levelsteps[index] - from), 0.0, 1.0);
}

}  // namespace pomvale::shell
