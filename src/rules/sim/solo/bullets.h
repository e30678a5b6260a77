#pragma once

#include "rules/sim/core/props.h"

// What the guns' bullets do to the world: breaking, freezing and blowing up.
namespace pomvale::sim {

struct Run;

void computeShotgunBullets(Run& run);
/// Shatters a frozen prop. With `reward` it earns one XP.
void breakFrozenProp(Run& run, Prop prop, double pushX, bool reward);

}  // namespace pomvale::sim
