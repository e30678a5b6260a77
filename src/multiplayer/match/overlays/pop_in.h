#pragma once

#include "platform/display/clip.h"

namespace pomvale::multiplayer {

/// A badge that is not there on its first frame. Played from its second, its `inner` springs up in the last few frames
/// and stays.
class PopIn : public Clip {
public:
    static constexpr int kGrowFrames = 6;

    PopIn(Place place, int frameCount, std::string innerName = "inner")
        : Clip(std::move(place), frameCount), inner(at(std::move(innerName))) {
        inner.visible = false;
        atFrame(frameCount, [this] { stop(); });
    }

    void pop() { gotoAndPlay(2); }
    void hide() { gotoAndStop(1); }

    Node inner;

private:
    void showFrame(int frame) override {
        const int grown = frame - (frameCount() - kGrowFrames);
        inner.visible = grown > 0;
        if (inner.visible) inner.setScale(easeOutBack(1.0 * grown / kGrowFrames));
    }
};

}  // namespace pomvale::multiplayer
