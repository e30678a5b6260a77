/*
 * Finishes a rendered sound in place: filters out the lowest frequencies, folds a loop onto
 * itself, sets the loudness and cuts the quiet end. Loudness is measured as the strongest short
 * stretch rather than the average, so a long quiet tail does not make a sound louder. Filters
 * carry state from sample to sample, so each channel needs its own.
 */
#include "synth/mastering.h"

#include <algorithm>
#include <stdexcept>

namespace pomvale::synth {
namespace {

constexpr double kLoudnessDecibels = -16;
constexpr double kPeakDecibels = -1.5;
constexpr double kSilenceDecibels = -56;
constexpr double kMomentSeconds = 0.1;
constexpr double kFadeSeconds = 0.02;
constexpr double kRumbleHertz = 25;

/// Weights a signal roughly as the ear does: bass counts for less, treble for more.
class Ear {
public:
    double power(double sample) {
        // What lies above 2000 Hz is counted again at 0.6, on top of all that passes the 120 Hz
        // filter.
        const double heard = bass_.highpass(sample) + 0.6 * treble_.highpass(sample);
        return heard * heard;
    }

private:
    OnePole bass_{120};
    OnePole treble_{2000};
};

double loudestMoment(const Stereo& sound) {
    const std::size_t window = toFrames(kMomentSeconds);
    std::vector<double> powers(sound.size());
    Ear left, right;
    double sum = 0, greatest = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        powers[i] = (left.power(sound.left[i]) + right.power(sound.right[i])) / 2;
        // Keeps a running sum over the last `window` frames by adding the newest power and taking
        // off the one that drops out.
        sum += powers[i] - (i >= window ? powers[i - window] : 0);
        greatest = std::max(greatest, sum);
    }
    // A sound shorter than the window is still divided by the whole window, so a brief click
    // measures as quieter.
    return std::sqrt(greatest / static_cast<double>(window));
}

double amplitudeAt(const Stereo& sound, std::size_t frame) {
    return std::max(std::abs(sound.left[frame]), std::abs(sound.right[frame]));
}

void scaleFrame(Stereo& sound, std::size_t frame, double gain) {
    sound.left[frame] *= static_cast<float>(gain);
    sound.right[frame] *= static_cast<float>(gain);
}

}  // namespace

void removeRumble(Stereo& sound) {
    for (Samples* side : {&sound.left, &sound.right}) {
        OnePole filter(kRumbleHertz);
        for (float& sample : *side) sample = static_cast<float>(filter.highpass(sample));
    }
}

void wrapLoop(Stereo& sound, double seconds) {
    // At least one frame, so that the remainder below never divides by zero.
    const std::size_t length = std::max<std::size_t>(toFrames(seconds), 1);
    for (Samples* side : {&sound.left, &sound.right}) {
        // With a length of 100, frames 130 and 230 are both added to frame 30, so a tail may run
        // around several times.
        for (std::size_t i = length; i < side->size(); ++i) (*side)[i % length] += (*side)[i];
    }
    sound.resize(length);
}

void setLoudness(Stereo& sound, double level) {
    double peak = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) peak = std::max(peak, amplitudeAt(sound, i));
    if (peak == 0) throw std::runtime_error("it is silent");
    // The smaller gain wins. A loudest moment of 0.1 at level 0 asks for about 1.58, but a peak of
    // 0.9 allows only about 0.93.
    const double gain =
        std::min(fromDecibels(kLoudnessDecibels + level) / loudestMoment(sound), fromDecibels(kPeakDecibels) / peak);
    for (std::size_t i = 0; i < sound.size(); ++i) scaleFrame(sound, i, gain);
}

void trimTail(Stereo& sound) {
    const double silence = fromDecibels(kSilenceDecibels);
    std::size_t end = sound.size();
    while (end > 0 && amplitudeAt(sound, end - 1) < silence) --end;
    const std::size_t fade = toFrames(kFadeSeconds);
    // The fade covers the frames after the last audible one and ends at exactly 0, so the audible
    // part keeps its full level.
    sound.resize(end + fade);
    for (std::size_t i = 0; i < fade; ++i)
        scaleFrame(sound, end + i, 1 - static_cast<double>(i + 1) / static_cast<double>(fade));
}

}  // namespace pomvale::synth
