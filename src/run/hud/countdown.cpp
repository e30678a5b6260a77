#include "run/hud/countdown.h"

#include "platform/audio/mixer.h"
#include "ui/theme.h"

namespace pomvale::run {
namespace {

constexpr int kFirstFrame = 2;
constexpr int kFramesPerBeat = 31;
constexpr int kGoFrame = kFirstFrame + 3 * kFramesPerBeat;
constexpr int kLastFrame = 116;

struct Beat {
    const char* text;
    Color color;
};
constexpr Beat kBeats[] = {{"3", theme::kDanger}, {"2", theme::kAction}, {"1", theme::kCoin}, {"Go!", theme::kGrass}};

}  // namespace

start_mc_882::start_mc_882(Place place, Mixer& mixer, Action release)
    : Clip(std::move(place), kLastFrame), number_(at("number"), theme::kCountdown) {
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
    const Beat& beat = kBeats[(frame - kFirstFrame) / kFramesPerBeat];
    const int age = (frame - kFirstFrame) % kFramesPerBeat;
    const int left = std::min(kFramesPerBeat - age, kLastFrame - frame);
    number_.setText(beat.text);
    number_.setColor(beat.color);
    number_.setScale(easeOutBack(std::min(1.0, (age + 1) / 8.0)));
    number_.alpha = std::min(1.0, left / 6.0);
}

}  // namespace pomvale::run
