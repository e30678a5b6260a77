#pragma once

#include "rules/sim/core/control.h"

// The runner that the player steers in a race. Whatever it does that its rivals should see, it also reports.
namespace pomvale::sim {

struct Race;

/// Keys count only while the runner runs. `Special` is the ninja kick; a race has no pause and no skip boost.
void keydown(Race& race, Control key);
void keyup(Race& race, Control key);

/// One frame of the living runner, with the scroll and the course that follow it.
void stepLocalRunner(Race& race);
void invi_end(Race& race);

}  // namespace pomvale::sim
