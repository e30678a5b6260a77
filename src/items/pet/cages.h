#pragma once

#include "platform/display/clip.h"

namespace pomvale::items {

/// The travel cage a dog comes in. Its position is its middle. Frame 1 is the shut cage; played from 1 it
/// breaks apart and stops at frame 30; played from "nobreak" its door swings open and it stops at frame 55.
class dogecage : public Clip {
public:
    explicit dogecage(Place place);

    static constexpr int kBroken = 30;
    static constexpr int kOpened = 55;
    static constexpr double kWidth = 96;
    static constexpr double kHeight = 70;
    /// From its middle down to its floor.
    static constexpr double kFloorBelow = kHeight / 2;

    void paint(Canvas& canvas) const override;

    /// Where the player takes hold of it: anywhere, and it hangs from that point by its middle.
    Node grabfield{at("grabfield")};
    /// The dog's frightened eyes behind the bars.
    Node omgeyes{at("omgeyes")};

private:
    void paintShell(Canvas& canvas, const Transform& shell) const;
};

/// The cage a dog jumps into to be packed away. From frame 6 its door shuts and it gives a shake; it stops at the end.
class packcage : public Clip {
public:
    explicit packcage(Place place);

    static constexpr int kShutting = 6;

    void paint(Canvas& canvas) const override;
};

}  // namespace pomvale::items
