#pragma once

#include "platform/display/canvas.h"
#include "rules/sim/core/effects.h"

namespace pomvale::run {

/// An effect in its current frame.
void paintEffect(Canvas& canvas, const sim::Effect& effect);

}  // namespace pomvale::run
