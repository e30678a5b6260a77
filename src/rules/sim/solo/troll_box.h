#pragma once

#include "rules/sim/core/props.h"

namespace pomvale::sim {

struct Run;

/// The wooden box with a face that another player has dropped into this run.
struct TrollBox {
    /// The prop may be gone, broken or left behind.
    PropId prop = 0;
    Vec pos;
    /// The runner is past it, and its grin is gone.
    bool passed = false;
};

void spawnTrollBox(Run& run, Vec pos);
void watchTrollBox(Run& run);
/// Tells the troller what came of a death, and returns whether the box gets the credit.
bool judgeTrollBox(Run& run);

}  // namespace pomvale::sim
