/*
 * Renders one tone in mono. An envelope is laid out first and sets the length; then each of its
 * levels is replaced by an oscillator's value that has passed through drive and filters and been
 * scaled by that level. Pitch, tremolo and filter settings are refreshed at intervals, the phases
 * at each sample. At the end the whole is scaled by its peak.
 */
#include "synth/tone.h"

#include <algorithm>

namespace pomvale::synth {
namespace {

constexpr std::size_t kControlInterval = 16;  // Curves and vibrato move only every so many samples.
// Below half the sample rate, where the tangent in Filter::sweep would run off to infinity.
constexpr double kHighestHertz = 0.45 * kSampleRate;
constexpr double kDecayFloor = 0.01;

// Moves in equal ratios between neighbours: {100, 400} at 0.5 gives 200. Past 1 the last value
// stays. The curve must not be empty, and its values must be above 0 for the ratio to make sense.
double valueAt(const Curve& curve, double progress) {
    const double position = std::min(progress, 1.0) * static_cast<double>(curve.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    if (index + 1 >= curve.size()) return curve.back();
    return curve[index] * std::pow(curve[index + 1] / curve[index], position - static_cast<double>(index));
}

/// Rounds off a jump at phase 0, which would otherwise alias.
double softenedJump(double phase, double advance) {
    // Both sides of the jump are drawn to 0: in saw(), -1 becomes -1 + 1 just after it, and 1
    // becomes 1 - 1 just before.
    if (phase < advance) return -std::pow(1 - phase / advance, 2);
    if (phase > 1 - advance) return std::pow((phase - 1) / advance + 1, 2);
    return 0;
}

double saw(double phase, double advance) {
    phase -= std::floor(phase);
    return 2 * phase - 1 - softenedJump(phase, advance);
}

double oscillate(Wave wave, double phase, double advance, Dice& dice) {
    switch (wave) {
        case Wave::Sine: return std::sin(static_cast<float>(kTurn * phase));
        case Wave::Triangle: return 4 * std::abs(phase - 0.25 - std::round(phase - 0.25)) - 1;
        // Half a turn ahead, so that a tone starts at 0 and not in the middle of the jump.
        case Wave::Saw: return saw(phase + 0.5, advance);
        // The slopes of two saws half a turn apart cancel out, which leaves -1 in the first half
        // and 1 in the second.
        case Wave::Square: return saw(phase, advance) - saw(phase + 0.5, advance);
        case Wave::Noise: return dice.signedUnit();
    }
    return 0;
}

/// A resonant state-variable filter, which stays stable while it is swept.
class Filter {
public:
    struct Outputs {
        double low, band, high;
    };

    Filter(const Curve& curve, double q) : curve_(curve), damping_(1 / q) {}

    explicit operator bool() const { return !curve_.empty(); }

    void sweep(double progress, double tune) {
        if (curve_.empty()) return;
        const double hertz = std::min(valueAt(curve_, progress) * tune, kHighestHertz);
        gain_ = std::tan(std::numbers::pi * hertz / kSampleRate);
        scale_ = 1 / (1 + gain_ * (gain_ + damping_));
    }

    // first_ and second_ carry over from sample to sample, so every sample must pass through in
    // order, after a first sweep().
    Outputs run(double in) {
        const double high = (in - (gain_ + damping_) * first_ - second_) * scale_;
        const double band = gain_ * high + first_;
        const double low = gain_ * band + second_;
        first_ = band + gain_ * high;
        second_ = low + gain_ * band;
        return {low, band, high};
    }

private:
    // Not a copy: the curve must outlive the filter.
    const Curve& curve_;
    double damping_;
    double gain_ = 0, scale_ = 1, first_ = 0, second_ = 0;
};

/// Rises in a line, holds, and then dies away to exactly nothing.
Samples envelope(double attack, double hold, double decay) {
    Samples levels;
    const std::size_t rising = toFrames(attack), falling = toFrames(decay);
    for (std::size_t i = 0; i < rising; ++i) levels.push_back(static_cast<float>(i) / static_cast<float>(rising));
    levels.resize(rising + toFrames(hold), 1);
    // After all the falling steps the level has shrunk from 1 to kDecayFloor, which is then
    // subtracted, so the last sample is 0 and the end does not click.
    const double ratio = std::pow(kDecayFloor, 1 / static_cast<double>(falling));
    double level = 1;
    for (std::size_t i = 0; i < falling; ++i) {
        level *= ratio;
        levels.push_back(static_cast<float>((level - kDecayFloor) / (1 - kDecayFloor)));
    }
    return levels;
}

void scaleToFullPeak(Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    // Silence has no peak to divide by.
    if (peak == 0) return;
    for (float& sample : samples) sample /= peak;
}

}  // namespace

Samples renderTone(const Tone& tone, const Key& key, Dice& dice) {
    // Without a hold of its own, a note of 0.5 s with an attack of 0.002 and a decay of 0.2 holds
    // for 0.448 s; three quarters of the decay ring on after the note.
    const double hold = tone.hold.value_or(std::max(0.0, key.length - tone.attack - tone.decay / 4));
    // At least one sample, since time is divided by it.
    const double glide = std::max(tone.glide.value_or(tone.attack + hold + tone.decay), 1.0 / kSampleRate);
    Samples samples = envelope(tone.attack, hold, tone.decay);
    Filter low(tone.lowpass, tone.q), band(tone.bandpass, tone.q), high(tone.highpass, tone.q);
    double phase = 0, modulatorPhase = 0, advance = 0, tremolo = 1;

    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i % kControlInterval == 0) {
            const double time = static_cast<double>(i) / kSampleRate;
            // The depth counts semitones: 12 sways by an octave up and down.
            const double bend = std::exp2(tone.vibrato.depth / 12 * std::sin(kTurn * tone.vibrato.rate * time));
            advance = key.hertz * key.tune * valueAt(tone.pitch, time / glide) * bend / kSampleRate;
            // Swings between 1 and 1 - depth, starting at 1.
            tremolo = 1 - tone.tremolo.depth * (1 - std::cos(kTurn * tone.tremolo.rate * time)) / 2;
            for (Filter* filter : {&low, &band, &high}) filter->sweep(time / glide, key.tune);
        }
        // Still the envelope here; the end of this pass overwrites it with sound.
        const double level = samples[i];
        const double push = tone.fm.depth == 0 ? 0 : tone.fm.depth * level * std::sin(kTurn * modulatorPhase) / kTurn;
        // An overtone too high for the sample rate would fold back out of tune.
        double value = advance * kSampleRate > kHighestHertz ? 0 : oscillate(tone.wave, phase + push, advance, dice);
        if (tone.drive > 0) value = std::tanh(value * tone.drive);
        if (low) value = low.run(value).low;
        if (band) value = band.run(value).band;
        if (high) value = high.run(value).high;
        samples[i] = static_cast<float>(value * level * tremolo);

        // Adding up the phase, rather than working it out from the time, lets the pitch change
        // without a jump in the wave.
        phase += advance;
        if (phase >= 1) phase -= 1;
        modulatorPhase += advance * tone.fm.rate;
        if (modulatorPhase >= 1) modulatorPhase -= 1;
    }
    scaleToFullPeak(samples);
    return samples;
}

}  // namespace pomvale::synth
