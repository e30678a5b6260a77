#pragma once

#include "platform/display/canvas.h"
#include "rules/sim/core/debris.h"

namespace pomvale::run {

/// Planks, shards and lumps of ice, and over them the particles of frost and fire.
void paintDebris(Canvas& canvas, const sim::Debris& debris);

}  // namespace pomvale::run
