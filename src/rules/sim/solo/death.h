#pragma once

#include "rules/sim/core/props.h"

namespace pomvale::sim {

struct Run;

/// Books the life, throws the ragdoll and stops the world. The results fall due a second later.
void die(Run& run, Vec speed, const Prop& killer);
/// Asks for the results of the last death now, unless they have come already.
void showstats(Run& run);
/// The troller's room owned up to the death, and shows who did it: the results wait for `showstats`.
void holdResultsForTroller(Run& run);
/// Nobody watches any more. A death that waited for the troller's answer shows its results now.
void trollerLost(Run& run);
/// The second chance: the ragdoll gets up, a blast clears the way, and the run goes on.
void preRevive(Run& run);

}  // namespace pomvale::sim
