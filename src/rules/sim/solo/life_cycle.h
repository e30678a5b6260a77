#pragma once

#include "rules/sim/core/geometry.h"

// The turns that a run takes: retry and pause. Its end is in `death.h`.
namespace pomvale::sim {

struct Run;

/// Starts a new run at once. `standing` stays as it is.
void respawn(Run& run);
/// Pauses or resumes, unless the runner is dead.
void togglePause(Run& run, bool withScreen = false);

/// Points out a missed coin, then puts a saw in the runner's way.
void chal_coinMissed(Run& run, Vec coin);

}  // namespace pomvale::sim
