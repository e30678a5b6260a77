#pragma once

#include "synth/recipe.h"
#include "synth/samples.h"

namespace pomvale::synth {

/// The note that a tone is played with.
struct Key {
    double hertz = 1;
    double length = 0.1;
    double tune = 1;  ///< Shifts the filters as well as the pitch, so that noise can be tuned.
};

/// Renders a tone with a peak of 1, whatever its filters take away: a recipe's gains then mean what they say.
Samples renderTone(const Tone& tone, const Key& key, Dice& dice);

}  // namespace pomvale::synth
