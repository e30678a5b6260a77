#pragma once

#include "catalog/pose.h"
#include "figure/skeleton.h"

namespace pomvale::figure {

using catalog::Pose;

/// The body at a frame of a pose, counted from 1. Past its end a pose loops or holds. An unknown pose stands.
Stance stanceOf(Pose pose, int frame);

/// The frames of a pose: one cycle of a loop, or the whole of one that plays once and then holds.
int lengthOf(Pose pose);

inline constexpr int kFirstGunFrame = 12;

/// A stance with the arms of `throwarm` at one of its frames: 2 to 7 throw the hammer, 8 to 11 a star, 12 to 46 fire
/// and pump a shotgun, 47 to 57 fire the neon gun. Any other frame leaves the arms as they are.
Stance withThrowArm(Stance stance, int armFrame);

}  // namespace pomvale::figure
