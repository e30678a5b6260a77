#pragma once

#include "run/sim/core/props.h"

namespace pomvale::sim {

struct Run;

/// Books the life, throws the ragdoll and stops the world. The results fall due a second later.
void die(Run& run, Vec speed, const Prop& killer);
/// Asks for the results of the last death now, unless they have come already.
void showstats(Run& run);
/// The second chance: the ragdoll gets up, a blast clears the way, and the run goes on.
void preRevive(Run& run);

}  // namespace pomvale::sim
