#pragma once

#include "synth/samples.h"

namespace pomvale::synth {

/// Takes out any offset, and the rumble that no speaker plays.
void removeRumble(Stereo& sound);

/// Cuts a sound to a length and adds what rang on past it to its start, so that it repeats without a seam.
void wrapLoop(Stereo& sound, double seconds);

/// Brings a sound's loudest moment to the common loudness plus `level` decibels, or as near as its peaks allow.
void setLoudness(Stereo& sound, double level);

/// Drops the end that is too quiet to hear.
void trimTail(Stereo& sound);

}  // namespace pomvale::synth
