#pragma once

#include "synth/recipe.h"
#include "synth/samples.h"

namespace pomvale::synth {

/// Plays the lines of a recipe, through their instruments and patterns, into one dry recording.
Stereo perform(const Lines& lines, double tune, Dice& dice);

}  // namespace pomvale::synth
