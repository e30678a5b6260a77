#pragma once

namespace pomvale::sim {

/// What a key means to a runner.
enum class Control { Pause, Jump, Special, Slide, Right, Left, SkipBoost, PowerBoost, Invincible, Shockwave };

}  // namespace pomvale::sim
