#pragma once

#include "rules/sim/core/cue.h"
#include "rules/sim/core/guarded.h"

namespace pomvale::sim {

struct Run;

/// A flag for each power-up: the power boost, invincibility, the shock wave and the skip boost.
struct PowerUps {
    bool pb_av = false;
    bool invi_av = false;
    Guarded<bool> sw_av;
    bool sp_av = false;
};

enum class SkipBoost { Idle, Charging, Dashing };

void powerBoost(Run& run);
void invincible(Run& run);
void shockwave(Run& run);
void skipboost(Run& run);
/// Stands in for the runner's step while the skip boost dashes.
void skipBoostPass(Run& run);

}  // namespace pomvale::sim
