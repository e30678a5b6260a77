#pragma once

#include <cstddef>

namespace pomvale {

// The synthesiser writes, and the speaker opens, one format (16-bit stereo), so a built-in sound plays straight from
// the program's read-only data.
inline constexpr int kSampleRate = 32000;
inline constexpr int kSoundChannels = 2;
inline constexpr std::size_t kWavHeaderSize = 44;

}  // namespace pomvale
