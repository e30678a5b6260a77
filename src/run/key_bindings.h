#pragma once

#include <optional>

#include "platform/display/input.h"
#include "rules/sim/solo/controls.h"

namespace pomvale::run {

/// What a key does to a runner, in a solo run and in a race.
constexpr std::optional<sim::Control> controlOf(Key key) {
    using enum sim::Control;
    if (key == Key::Up || key == keyOf('W')) return Jump;
    if (key == Key::Down || key == keyOf('S')) return Slide;
    if (key == Key::Right || key == keyOf('D')) return Right;
    if (key == Key::Left || key == keyOf('A')) return Left;
    if (key == Key::Space) return Special;
    if (key == keyOf('P')) return Pause;
    if (key == keyOf('V')) return SkipBoost;
    if (key == keyOf('B')) return PowerBoost;
    if (key == keyOf('N')) return Invincible;
    if (key == keyOf('M')) return Shockwave;
    return std::nullopt;
}

}  // namespace pomvale::run
