#pragma once

#include "figure/skeleton.h"

namespace pomvale::figure {

/// The numbers are fixed: run logs and race messages carry them.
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
    GoldenSkate = 10,
    BallKick = 11,
    Groove = 18,
    IceSkate = 20,
};

/// The body at a frame of a pose, counted from 1. Past its end a pose loops or holds. An unknown pose stands.
Stance stanceOf(Pose pose, int frame);

/// A stance with the arms of `throwarm` at one of its frames: 2 to 7 throw the hammer, 8 to 11 a star, 12 to 46 fire
/// and pump a shotgun, 47 to 57 fire the neon gun. Any other frame leaves the arms as they are.
Stance withThrowArm(Stance stance, int armFrame);

}  // namespace pomvale::figure
