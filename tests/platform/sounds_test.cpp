/*
 * Measures the packed sound files as 16-bit samples for loudness, length and loop joins, and
 * checks that sound names used in the sources have a file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/audio/sound_format.h"
#include "platform/core/assets.h"
#include "support/source_scan.h"

namespace pomvale {
namespace {

constexpr double kFullScale = 32768;

std::vector<std::int16_t> samplesOf(std::string_view wav) {
    wav.remove_prefix(kWavHeaderSize);
    std::vector<std::int16_t> samples(wav.size() / 2);
    // The samples are copied because the bytes of a string view need not be aligned for 16-bit
    // reads.
    std::memcpy(samples.data(), wav.data(), wav.size());
    return samples;
}

TEST(Sounds, EveryOneIsCleanAndAboutAsLoudAsTheRest) {
    constexpr std::size_t kMoment = kSampleRate * kSoundChannels / 10;
    int count = 0;
    for (const Asset& asset : allAssets()) {
        if (!asset.name.starts_with("sounds/")) continue;
        SCOPED_TRACE(asset.name);
        ++count;
        ASSERT_TRUE(asset.bytes().starts_with("RIFF"));
        const auto samples = samplesOf(asset.bytes());
        double energy = 0, loudest = 0;
        int peak = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // Keeps a running sum of squares over the last tenth of a second: the newest sample
            // enters and the one kMoment earlier leaves, so one pass finds the loudest moment.
            energy += samples[i] * samples[i] - (i < kMoment ? 0 : samples[i - kMoment] * samples[i - kMoment]);
            loudest = std::max(loudest, energy);
            peak = std::max(peak, std::abs(samples[i]));
        }
        EXPECT_LT(peak, 0.9 * kFullScale);
        // The loudest moment's root mean square, in decibels below full scale, must lie between
        // -26 and -12.
        EXPECT_NEAR(20 * std::log10(std::sqrt(loudest / kMoment) / kFullScale), -19, 7);
    }
    EXPECT_GT(count, 0);
}

TEST(Sounds, TheMusicIsLongAndLoopsJoinWithoutAClick) {
    EXPECT_GE(samplesOf(findAsset("sounds/mix2.wav").value()).size(), 45u * kSampleRate * kSoundChannels);
    for (const char* name : {"sounds/mix2.wav", "sounds/racetable_run.wav"}) {
        const auto samples = samplesOf(findAsset(name).value());
        // A loop jumps from the last sample back to the first, so the two must nearly agree on
        // both sides: 0.005 * 32768 allows a step of about 164.
        for (int side = 0; side < kSoundChannels; ++side)
            EXPECT_NEAR(samples[side], samples[samples.size() - kSoundChannels + side], 0.005 * kFullScale) << name;
    }
}

TEST(Sounds, EveryNameInTheCodeHasARecipe) {
    for (const auto& [name, place] : test::literalsInSources("_sound"))
        EXPECT_TRUE(findAsset("sounds/" + name + ".wav")) << place << ": no sound named " << name;
}

}  // namespace
}  // namespace pomvale
