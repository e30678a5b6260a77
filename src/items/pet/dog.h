#pragma once

#include <functional>

#include "platform/display/clip.h"

namespace pomvale::items {

/// The dog of the pet room. Its parts are clips that tell which frame shows; `anims` paints them all as one dog. It
/// faces right at scale 1, and its position is the point on the floor beneath its middle.
class doge_pet : public Node {
public:
    enum Pose { kStanding = 1, kRunning, kJumping, kKnockedOver, kSeated, kLying, kBegging };
    enum Head { kNormal = 1, kHurt, kEyesClosed, kShaking, kStartled, kEating, kDrinking };
    enum Symbol { kNoSymbol = 1, kSleeping, kHungry };
    enum TailFrame { kStill = 1, kWagging = 2, kTucked = 10 };

    explicit doge_pet(Place place);

    /// Its size in the room, facing right.
    static constexpr double orgscale = 1.2;

    /// 0 to 100, as the room was last told: it shows in the eyes of the plain head.
    int mood = 50;

    /// Called when the mouth of the eating head closes, and when the head shake ends.
    std::function<void()> onBite, onDoneShaking;

    /// The mouth: frame 1 at rest; played from 2 it opens and shuts once.
    struct Mouth : Clip {
        explicit Mouth(Place place);
    };
    /// One shake of the head, which ends at its last frame.
    struct Shake : Clip {
        explicit Shake(Place place);
    };
    struct HeadClip : Clip {
        explicit HeadClip(Place place);
        void showFrame(int frame) override;

        Mouth inner{at("inner")};
        Shake shake{at("shake")};
        Node madbrows{at("madbrows")};
    };
    /// What the present pose does: a gallop, a lick, a fall. Its labels are those of every pose.
    struct PoseClip : Clip {
        explicit PoseClip(Place place);

        HeadClip head{at("head")};
        Clip tail{at("tail"), kTucked};
        /// Where food counts as in the mouth while the dog begs.
        Node feedarea{at("feedarea")};
    };
    struct Poses : Clip {
        Poses(Place place, doge_pet& dog);
        void showFrame(int frame) override;
        void paint(Canvas& canvas) const override;

        doge_pet& dog;
        PoseClip inner{at("inner")};
        Clip fx{at("fx"), kHungry};
    };

    Poses anims{at("anims"), *this};

    int pose() const { return anims.currentFrame(); }
    /// Facing right is +1, left -1.
    int facing() const { return scaleX < 0 ? -1 : 1; }
    void face(int direction) { scaleX = direction * orgscale; }
    /// Half its width and its height in its own units, for a press.
    static constexpr double kHalfWidth = 38;
    static constexpr double kHeight = 62;
    /// How near a wall it can come.
    static constexpr double kHalfWidthOnStage = kHalfWidth * orgscale;
    /// Whether a point of the stage lies on the drawn dog.
    bool covers(Point onStage) const;

    /// Moves the animation on: the game's frames count for breathing and gallops. The feeding area follows the mouth.
    void tick();
    Point mouthOnStage() const;
    /// The clock of the drawing. A sleeping dog moves slowly, so it is drawn afresh only every few frames.
    std::int64_t age() const;

private:
    std::int64_t age_ = 0;
};

}  // namespace pomvale::items
