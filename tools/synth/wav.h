#pragma once

#include <filesystem>

#include "synth/samples.h"

namespace pomvale::synth {

/// Writes a sound whose samples lie between -1 and 1 in the format that the game plays.
void writeWav(const std::filesystem::path& file, const Stereo& sound);

}  // namespace pomvale::synth
