#pragma once

#include "platform/display/canvas.h"

namespace pomvale::sim {
struct Run;
}

// What the items of a solo runner put into the world.
namespace pomvale::run {

/// Stars, the hammer, bullets and mines.
void paintMissiles(Canvas& canvas, const sim::Run& run);
/// `hand` is where the gun is held, in the world.
void paintMuzzleFlash(Canvas& canvas, const sim::Run& run, Point hand);
/// The light that a skip boost gathers while it charges, round the point 0,0.
void paintCharge(Canvas& canvas, const sim::Run& run);
/// The blaze of a skip boost's dash.
void paintDash(Canvas& canvas, const sim::Run& run);

}  // namespace pomvale::run
