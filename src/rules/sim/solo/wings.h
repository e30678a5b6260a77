#pragma once

#include "rules/sim/core/cue.h"

namespace pomvale::sim {

struct Run;

/// Wings on the back or on the shoes: a few flaps in a jump, which come back one by one.
struct Wings {
    /// Lift still to be spent.
    double wingval = 0;
    /// Flaps spent.
    int wingflaps = 0;
    int wingtimer = 0;
    /// Frames until the next flap is allowed.
    int lastflap = 0;
    Cue flap;
};

void doWing(Run& run);
void liftByWings(Run& run);
void restWings(Wings& wings);

}  // namespace pomvale::sim
