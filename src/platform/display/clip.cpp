/*
 * Moves a clip through its timeline: each change of frame goes through `enter`, which clamps the
 * number, shows the frame and then runs its script.
 */
#include "platform/display/clip.h"

namespace pomvale {

void Clip::play() {
    if (!playing()) playhead_ = eachFrame([this] { enter(frame_ % frameCount_ + 1); });
}

void Clip::gotoAndStop(int frame) {
    stop();
    enter(frame);
}

void Clip::gotoAndPlay(int frame) {
    play();
    enter(frame);
}

int Clip::frameOf(std::string_view label) const {
    const auto found = labels_.find(label);
    return found == labels_.end() ? 1 : found->second;
}

void Clip::enter(int frame) {
    frame = std::clamp(frame, 1, frameCount_);
    if (frame == frame_) return;
    frame_ = frame;
    showFrame(frame);
    // A copy runs, as the script may replace itself through `atFrame`.
    if (const auto script = scripts_.find(frame); script != scripts_.end()) Action(script->second)();
}

}  // namespace pomvale
