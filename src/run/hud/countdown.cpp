/*
 * Runs a clip of four beats, with a sound as each begins and the caller's release action on the
 * last. The frame number drives everything: actions tied to frames play the sounds, while
 * showFrame derives the beat, its age and its remaining frames from the number alone.
 * CountdownNumber turns these into text, colour, size and alpha, and keeps no count of its own.
 */
#include "run/hud/countdown.h"

#include "platform/audio/mixer.h"
#include "ui/theme.h"

namespace pomvale::run {
namespace {

constexpr int kFirstFrame = 2;
constexpr int kFramesPerBeat = 31;
// 2 + 3 * 31 = 95, so the last beat has frames 95 to 115: 21 frames, not 31.
constexpr int kGoFrame = kFirstFrame + 3 * kFramesPerBeat;
constexpr int kLastFrame = 116;

struct Beat {
    const char* text;
    Color color;
};
constexpr Beat kBeats[] = {{"3", theme::kDanger}, {"2", theme::kAction}, {"1", theme::kCoin}, {"Go!", theme::kGrass}};

}  // namespace

CountdownNumber::CountdownNumber(Place place) : Text(std::move(place), theme::kCountdown) {}

void CountdownNumber::showBeat(int beat, int age, int left) {
    setText(kBeats[beat].text);
    setColor(kBeats[beat].color);
    setScale(easeOutBack(std::min(1.0, (age + 1) / 8.0)));
    alpha = std::min(1.0, left / 6.0);
}

start_mc_882::start_mc_882(Place place, Mixer& mixer, Action release) : Clip(std::move(place), kLastFrame) {
    for (int frame = kFirstFrame; frame < kGoFrame; frame += kFramesPerBeat) {
        atFrame(frame, [&mixer] { mixer.play("countdown"_sound); });
    }
    atFrame(kGoFrame, [&mixer, release = std::move(release)] {
        mixer.play("countdown_go"_sound);
        release();
    });
    atFrame(kLastFrame, [this] { stop(); });
}

void start_mc_882::start() {
    visible = true;
    gotoAndPlay(kFirstFrame);
}

void start_mc_882::showFrame(int frame) {
    number_.visible = frame >= kFirstFrame && frame < kLastFrame;
    if (!number_.visible) return;
    const int age = (frame - kFirstFrame) % kFramesPerBeat;
    // The clip's end cuts the last beat short. At frame 115 its age is 20, and without the second
    // term 11 frames would seem left, so it would vanish at full alpha instead of fading.
    const int left = std::min(kFramesPerBeat - age, kLastFrame - frame);
    number_.showBeat((frame - kFirstFrame) / kFramesPerBeat, age, left);
}

}  // namespace pomvale::run
