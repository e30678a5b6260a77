#pragma once

#include <variant>

#include "rules/sim/core/geometry.h"

// What a runner tells its rivals, whose games replay it.
namespace pomvale::sim::report {

struct Jump {
    Vec pos;
};
struct JumpStop {};
struct Land {
    Vec pos;
};
struct NinjaKick {
    Vec pos;
};
struct Crouch {
    bool crouching = false;
};
struct Move {
    /// 1 right, -1 left, 0 neither.
    int direction = 0;
};
struct PowerBoost {
    bool on = false;
};
struct Invincible {
    bool on = false;
};
struct Shockwave {
    Vec pos;
};
/// Puts the replay right from time to time.
struct Position {
    Vec pos;
    double mapspeed = 0;
    double moveX = 0;
};
struct Die {
    int score = 0;
    Vec pos;
    Vec speed;
};

}  // namespace pomvale::sim::report

namespace pomvale::sim {

using Report =
    std::variant<report::Jump, report::JumpStop, report::Land, report::NinjaKick, report::Crouch, report::Move,
                 report::PowerBoost, report::Invincible, report::Shockwave, report::Position, report::Die>;

}  // namespace pomvale::sim
