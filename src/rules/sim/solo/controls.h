#pragma once

#include "rules/sim/core/control.h"

// Input only sets flags and adds impulses. The next frame acts on them.
namespace pomvale::sim {

struct Run;

void keydown(Run& run, Control key, bool repeated = false);
void keyup(Run& run, Control key);
/// Lets go of every held input.
void releaseControls(Run& run);

// The touch buttons, which no pause or dash holds back.
void jump_pressed(Run& run);
void jump_released(Run& run);
void slide_pressed(Run& run);
void slide_released(Run& run);
/// A flap, a kick, a shot or a throw: the first that the runner can do.
void special_action(Run& run);

}  // namespace pomvale::sim
