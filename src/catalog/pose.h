#pragma once

namespace pomvale::catalog {

/// What a figure does. The rules choose a pose and the figure draws it. The numbers are fixed: run logs and race
/// messages carry them.
enum class Pose {
    Stand = 1,
    Run = 2,
    Jump = 3,
    Crouch = 4,
    Boost = 5,
    NinjaKick = 6,
    Win = 7,
    Wave = 8,
    SkipBoost = 9,
    GoldenSkates = 10,
    BallKick = 11,
    Swagger = 17,
    Groove = 18,
    IceSkates = 20,
};

}  // namespace pomvale::catalog
