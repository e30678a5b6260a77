#pragma once

#include "run/sim/core/props.h"

// The turns that a run takes: retry, pause, death and the second chance.
namespace pomvale::sim {

struct Run;

/// Starts a new run at once. `standing` stays as it is.
void respawn(Run& run);
/// Pauses or resumes, unless the runner is dead.
void togglePause(Run& run, bool withScreen = false);

void die(Run& run, Vec speed, const Prop& killer);
/// Asks for the results of the last death now, unless they have come already.
void showstats(Run& run);
/// The second chance: the ragdoll gets up, a blast clears the way, and the run goes on.
void preRevive(Run& run);

/// Points out a missed coin, then puts a saw in the runner's way.
void chal_coinMissed(Run& run, Vec coin);

}  // namespace pomvale::sim
