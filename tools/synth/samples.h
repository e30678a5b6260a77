/*
 * Common ground for rendering: stereo buffers, conversions from seconds and decibels, repeatable
 * chance and a simple filter. Dice and OnePole change their state with each sample drawn or
 * filtered, so the order and number of calls shape the sound.
 */
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <random>
#include <string_view>
#include <vector>

#include "platform/audio/sound_format.h"

namespace pomvale::synth {

inline constexpr double kTurn = 2 * std::numbers::pi;

using Samples = std::vector<float>;

struct Stereo {
    Samples left;
    Samples right;

    // Speaks for both channels, which must therefore be equally long.
    std::size_t size() const { return left.size(); }
    void resize(std::size_t frames) {
        left.resize(frames);
        right.resize(frames);
    }
};

inline std::size_t toFrames(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

// A ratio of amplitudes, not of power: -20 gives 0.1 and -60 gives 0.001.
inline double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

/// Chance seeded by a sound's name, so that every build renders the same sound.
class Dice {
public:
    explicit Dice(std::string_view name) {
        std::seed_seq seed(name.begin(), name.end());
        engine_.seed(seed);
    }

    /// From 0 to 1.
    double unit() { return static_cast<double>(engine_()) / std::minstd_rand::max(); }
    /// From -1 to 1.
    double signedUnit() { return 2 * unit() - 1; }

private:
    std::minstd_rand engine_;
};

/// A gentle filter of 6 dB an octave.
class OnePole {
public:
    explicit OnePole(double hertz) : rate_(1 - std::exp(-kTurn * hertz / kSampleRate)) {}

    double lowpass(double in) { return state_ += rate_ * (in - state_); }
    // Moves the same state as lowpass(), so call just one of them, once per sample.
    double highpass(double in) { return in - lowpass(in); }

private:
    double rate_;
    double state_ = 0;
};

}  // namespace pomvale::synth
