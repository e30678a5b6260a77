#pragma once

#include "platform/display/clip.h"

namespace pomvale::multiplayer {

/// The tick of a player who is ready. Frame 1 shows nothing; played from frame 2 it pops up, and rests on its last.
class ReadyMark : public Clip {
public:
    ReadyMark(Place place, int frameCount, double scale = 1) : Clip(std::move(place), frameCount), scale_(scale) {
        atFrame(frameCount, [this] { stop(); });
    }

    void pop() { gotoAndPlay(2); }
    /// Without the animation.
    void show(bool ready) { gotoAndStop(ready ? frameCount() : 1); }

    void paint(Canvas& canvas) const override {
        if (currentFrame() == 1) return;
        const double progress = (currentFrame() - 1.0) / (frameCount() - 1);
        canvas.draw(tick_, Transform::placing({}, 0, scale_ * easeOutBack(progress)));
    }

private:
    Art tick_ = "players/ready"_art;
    double scale_;
};

}  // namespace pomvale::multiplayer
