/*
 * Turns a list of lines into stereo sound by walking it recursively. A Cue carries time, gain, pan
 * and key downwards: play adds the line's placement, playPattern the step and note, and
 * playScattered the random variation of each copy. A tone is then rendered and mixed into the
 * output, while an instrument's lines are played with the cue reached so far. One set of dice
 * serves the whole walk, so the order of the calls decides which roll goes where.
 */
#include "synth/performer.h"

#include <algorithm>

#include "synth/tone.h"

namespace pomvale::synth {
namespace {

constexpr double kScatterWidth = 0.6;

/// What a line inherits from the line that plays it.
struct Cue {
    Key key;
    double time = 0;
    double gain = 1;
    double pan = 0;
};

class Performer {
public:
    Performer(Stereo& out, Dice& dice) : out_(out), dice_(dice) {}

    void play(const Lines& lines, const Cue& caller) {
        for (const Line& line : lines) {
            // A fresh copy for each line, so that one line's settings do not leak into the next.
            Cue cue = caller;
            cue.time += line.at;
            cue.gain *= line.gain;
            cue.pan += line.pan;
            cue.key.tune *= line.tune;
            playPattern(line, cue);
        }
    }

private:
    void playPattern(const Line& line, const Cue& start) {
        // At least 1, to avoid dividing by zero below. Four steps repeated twice give 7, so a fade
        // of 0.5 reaches half gain exactly on the last step.
        const double lastStep = std::max(line.steps * line.repeat - 1, 1);
        for (int round = 0; round < line.repeat; ++round) {
            // A line without a pattern plays as a single default note.
            for (const Note& note : line.notes.empty() ? std::vector<Note>(1) : line.notes) {
                const int step = round * line.steps + note.step;
                Cue cue = start;
                cue.time += step * line.step;
                cue.gain *= note.gain * std::pow(line.fade, step / lastStep);
                cue.key.hertz = note.hertz.value_or(cue.key.hertz);
                // Without a pattern the length handed down by the caller stays in force.
                if (!line.notes.empty()) cue.key.length = note.steps * line.step;
                playScattered(line, cue);
            }
        }
    }

    void playScattered(const Line& line, const Cue& start) {
        for (int copy = 0; copy < line.scatter; ++copy) {
            Cue cue = start;
            cue.key.tune *= std::exp2(line.detune * dice_.signedUnit());
            // The first copy keeps its time, gain and place, and only its tuning varies.
            if (copy > 0) {
                const double lateness = dice_.unit();
                cue.time += lateness * line.spread;
                cue.gain *= std::pow(line.fade, lateness) * (0.5 + dice_.unit() / 2);
                cue.pan += kScatterWidth * dice_.signedUnit();
            }
            if (const Tone* tone = std::get_if<Tone>(&line.source)) {
                record(renderTone(*tone, cue.key, dice_), cue);
            } else {
                play(*std::get<const Lines*>(line.source), cue);
            }
        }
    }

    void record(const Samples& samples, const Cue& cue) {
        const std::size_t first = toFrames(cue.time);
        // The output only grows, and it must do so before the mixing below writes to it.
        out_.resize(std::max(out_.size(), first + samples.size()));
        // Maps pan to a quarter turn: -1 is left only, 1 is right only, and 0 gives both sides
        // about 0.71, which keeps the total power even across the range.
        const double angle = (std::clamp(cue.pan, -1.0, 1.0) + 1) * kTurn / 8;
        const auto left = static_cast<float>(cue.gain * std::cos(angle));
        const auto right = static_cast<float>(cue.gain * std::sin(angle));
        for (std::size_t i = 0; i < samples.size(); ++i) {
            out_.left[first + i] += samples[i] * left;
            out_.right[first + i] += samples[i] * right;
        }
    }

    Stereo& out_;
    Dice& dice_;
};

}  // namespace

Stereo perform(const Lines& lines, double tune, Dice& dice) {
    Stereo out;
    Performer(out, dice).play(lines, {.key = {.tune = tune}});
    return out;
}

}  // namespace pomvale::synth
