#pragma once

#include "synth/samples.h"

namespace pomvale::synth {

/// Adds the reverberation of a small room, and its tail. A greater amount (0 to 1) is louder and rings longer.
void addRoom(Stereo& sound, double amount);

}  // namespace pomvale::synth
