/*
 * Builds the whole WAV file in memory, a header and then 16-bit frames with left before right, and
 * writes it out in one go, throwing if that fails.
 */
#include "synth/wav.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace pomvale::synth {

void writeWav(const std::filesystem::path& file, const Stereo& sound) {
    constexpr int kSampleSize = 2;
    constexpr int kFrameSize = kSampleSize * kSoundChannels;
    constexpr int kFormatChunkSize = 16;
    constexpr int kUncompressed = 1;
    const std::size_t dataSize = sound.size() * kFrameSize;

    std::string bytes;
    // Low byte first, as WAV demands. A negative sample wraps to unsigned and keeps its two's
    // complement in the low bytes: -1 gives FF FF.
    const auto put = [&bytes](std::uint64_t value, int size) {
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
    };
    bytes += "RIFF";
    // Leaves out the first 8 bytes, the tag and this size itself.
    put(kWavHeaderSize - 8 + dataSize, 4);
    bytes += "WAVEfmt ";
    put(kFormatChunkSize, 4);
    put(kUncompressed, 2);
    put(kSoundChannels, 2);
    put(kSampleRate, 4);
    put(kSampleRate * kFrameSize, 4);
    put(kFrameSize, 2);
    put(8 * kSampleSize, 2);
    bytes += "data";
    put(dataSize, 4);
    for (std::size_t i = 0; i < sound.size(); ++i) {
        for (const float sample : {sound.left[i], sound.right[i]}) put(std::lround(sample * INT16_MAX), kSampleSize);
    }

    std::ofstream out(file, std::ios::binary);
    // Without the flush, a full disk could go unnoticed until the destructor, which reports
    // nothing.
    if (!(out << bytes).flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace pomvale::synth
