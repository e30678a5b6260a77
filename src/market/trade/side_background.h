#pragma once

#include <functional>

#include "platform/audio/sound_name.h"
#include "ui/panel.h"

namespace pomvale::market::trade {

/// A trade side window's background, a clip of three drawn sequences after its rest frame: the short flash of an
/// offer that changed (frames 2 to 6, back to rest), the lock (from 7, a padlock drops onto the window's top edge, the
/// window goes the locked blue and the shackle snaps shut, resting on 11), and the unlock (from 12, the shackle
/// springs open and the padlock lifts away as the blue drains, wrapping to rest).
class tradewnbg_640 : public Node {
public:
    static constexpr int kRest = 1, kFlash = 2, kFlashEnd = 6, kLock = 7, kLocked = 11, kUnlock = 12, kLast = 18;

    tradewnbg_640(Place place, Size size, std::function<void(SoundName)> play);

    /// Plays from that frame: `kFlash`, `kLock` ("lock") or `kUnlock` ("unlock").
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);
    int currentFrame() const override { return frame_; }

    ui::Panel face;
    ui::Panel tint;
    ui::Panel flash;
    Node padlock{at("padlock")};
    Shape shackle{padlock.at("shackle")};
    Shape body{padlock.at("body")};

private:
    void step();
    void show();

    std::function<void(SoundName)> play_;
    int frame_ = kRest;
    int tick_ = 0;
    Timer playing_;
};

}  // namespace pomvale::market::trade
