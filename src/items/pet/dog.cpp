/*
 * Turns the frame numbers of a few nested clips into one jointed drawing of the dog. The current
 * pose, the frame of its inner clip and the age counter are enough for stanceOf() to work out
 * body, legs, head and tail; tick() uses the result to place the feeding area and paint() to draw,
 * so the two agree. Entering a pose sends the inner clip back to frame 1, so a pose has to be
 * chosen before one of its labels is played. Handlers set up in the Poses constructor loop or stop
 * the animations and pass bites and finished shakes on through the dog's callbacks.
 */
#include "items/pet/dog.h"

#include <cmath>
#include <numbers>

namespace pomvale::items {
namespace {

// Where the parts join the body, in the body's own units: the dog faces right.
constexpr Point kShoulder{13, 5};
constexpr Point kHaunch{-14, 5};
constexpr Point kNeck{19, -7};
constexpr Point kRump{-24, -5};
/// From the joint to the sole of the paw.
constexpr double kLegLength = 24;
/// The far legs stand a little apart from the near ones.
constexpr Point kFarSide{4, -1};
/// The jaw turns about this point of the head.
constexpr Point kJawHinge{16, -6};
// In the head's units, not the body's: tick() maps it through the head's transform.
constexpr Point kNose{32, -13};

constexpr int kMouthFrames = 10;
// Halfway through the played frames 2 to 10, where paint() has the jaw at its widest, 40 degrees,
// and it begins to shut.
constexpr int kBiteFrame = 6;
constexpr int kShakeFrames = 17;
constexpr int kPoseFrames = 40;
// Serves both as the frame that loops the gallop and as the period of its waves, so stride and
// loop keep the same length.
constexpr int kGallopFrames = 8;
constexpr int kBegRisen = 15;
// Has to stay below kTucked, the tail's next frame, which is held and not wagged.
constexpr int kWagLast = 9;
constexpr int kSleepingFrameSteps = 3;

// The shift is a share of the period, not a number of frames: 0.25 starts the wave at its crest.
double wave(double frame, double period, double shift = 0) {
    return std::sin(2 * std::numbers::pi * (frame / period + shift));
}
/// 0 at `first`, 1 at `last`, and held beyond them.
double progress(int frame, int first, int last) {
    // The two ends must differ, or this divides by zero. Frame 6 between 2 and 10 gives 0.5.
    return std::clamp(static_cast<double>(frame - first) / (last - first), 0.0, 1.0);
}
double mix(double from, double to, double share) {
    return from + (to - from) * share;
}
// Rises from 0 to 1 at the middle and returns to 0, so a movement scaled by it begins and ends
// without a visible step.
double bump(double share) {
    return std::sin(std::numbers::pi * std::clamp(share, 0.0, 1.0));
}

/// How the dog holds itself in one frame. Angles are clockwise; a leg at 0 points straight down.
struct Stance {
    // Negative y is up from the floor. A leg of 24 from a joint 5 below this point just touches
    // the ground: -29 + 5 + 24 = 0.
    Point body{0, -29};
    double pitch = 0;
    /// -1 for a dog on its back.
    double flip = 1;
    double foreNear = 0, foreFar = 0, hindNear = 0, hindFar = 0;
    /// How long the legs are drawn, as a share of their length.
    double foreReach = 1, hindReach = 1;
    double head = 0;
    double tail = -35;
    /// How far the jaw hangs open.
    double jaw = 0;
    bool tongueOut = false;
};

/// The front legs of a dog that sits reach down to the floor wherever the shoulder is.
void standForeLegsOnFloor(Stance& stance) {
    const Point shoulder = Transform::placing(stance.body, stance.pitch).map(kShoulder);
    // Leg angles add to the body's pitch, so its negative makes the legs hang upright. For a
    // seated dog the shoulder is about 31 above the floor, which stretches the legs to roughly 1.3
    // of their length.
    stance.foreNear = stance.foreFar = -stance.pitch;
    stance.foreReach = std::max(0.3, -shoulder.y / kLegLength);
}

// Keeps nothing between calls: the same pose, frame and age give the same stance. A pose
// overwrites only what differs from the standing defaults, so a changed default shows in several
// poses.
Stance stanceOf(const doge_pet& dog) {
    const auto& anims = dog.anims;
    const int frame = anims.inner.currentFrame();
    const double age = static_cast<double>(dog.age());
    const double breath = wave(age, 50);
    Stance stance;
    switch (anims.currentFrame()) {
        case doge_pet::kStanding: {
            // The poke plays from frame 2 and lifts the body by 6 at frame 7. By frame 12, where
            // the clip returns to rest, the jolt is back at zero.
            const double jolt = frame > 1 ? bump(progress(frame, 2, 12)) : 0;
            stance.body.y += 0.7 * breath - 6 * jolt;
            stance.head = -3 * wave(age, 97) - 12 * jolt;
            stance.foreFar = stance.hindFar = 4;
            stance.tail = -40;
            break;
        }
        case doge_pet::kRunning: {
            const double beat = wave(frame - 1, kGallopFrames);
            stance.body.y -= 3 * std::abs(wave(frame - 1, kGallopFrames, 0.25));
            stance.pitch = 5 * beat;
            // A shift of 0.12 of eight frames puts the far legs about one frame ahead of the near
            // ones, so that the pairs do not cover each other.
            stance.foreNear = -38 * beat, stance.foreFar = -38 * wave(frame - 1, kGallopFrames, 0.12);
            // The opposite sign to the front legs makes the pairs gather and stretch in turn.
            stance.hindNear = 38 * beat, stance.hindFar = 38 * wave(frame - 1, kGallopFrames, 0.12);
            stance.head = 4 - 6 * beat;
            stance.tail = -60 + 10 * beat;
            stance.tongueOut = true;
            break;
        }
        case doge_pet::kJumping:
            stance.foreNear = -65, stance.foreFar = -55;
            stance.hindNear = 60, stance.hindFar = 50;
            stance.head = -8;
            stance.tail = -80;
            break;
        case doge_pet::kKnockedOver: {
            // Flips over onto its back with a hop, and lies there with its paws in the air.
            const double tumble = frame <= 20 ? progress(frame, 1, 10) : 1;
            const double crash = frame > 20 ? bump(progress(frame, 21, 30)) : 0;
            // Passes from 1 through 0 to -1, so the drawing is squeezed flat halfway and comes out
            // upside down. The hop is then at its top, with the body at -25 - 18 = -43.
            stance.flip = std::cos(std::numbers::pi * tumble);
            stance.body = {0, mix(-29, -21, tumble) - 18 * bump(tumble) - 8 * crash};
            stance.pitch = 25 * bump(tumble) + 4 * wave(age, 40);
            const double kick = 14 * wave(age, 9);
            stance.foreNear = 10 + kick, stance.foreFar = -12 - kick;
            stance.hindNear = -15 - kick, stance.hindFar = 12 + kick;
            stance.foreReach = stance.hindReach = 0.75;
            // Mirrored with the body, this lifts the dazed face off the floor.
            stance.head = mix(0, 55, tumble) + 6 * wave(age, 30);
            stance.tail = -60 + 20 * wave(age, 11);
            stance.jaw = 16;
            stance.tongueOut = true;
            break;
        }
        case doge_pet::kSeated: {
            stance.body = {-4, -28 + 0.6 * breath};
            stance.pitch = -34;
            standForeLegsOnFloor(stance);
            stance.hindNear = stance.hindFar = -95;
            stance.hindReach = 0.85;
            stance.head = 30 - 3 * wave(age, 110);
            stance.tail = 20;
            if (frame > 1) {
                // Licks the raised paw.
                const double lick = bump(progress(frame, 2, 9)) + bump(progress(frame, 9, 17)) * 0.8;
                const double lap = std::abs(wave(frame, 4));
                // Replaces the upright angle of the near leg only; the far one goes on carrying
                // the dog. The doubled progress has the paw fully up by frame 4, at 34 - 55 = -21.
                stance.foreNear = -stance.pitch - 55 * std::min(1.0, progress(frame, 2, 5) * 2);
                stance.foreReach = 0.8;
                stance.head = 30 + 30 * std::min(1.0, lick);
                stance.jaw = 14 * lap;
                stance.tongueOut = true;
            }
            break;
        }
        case doge_pet::kLying: {
            // Ends at frame 10 because that is where the clip returns a lying dog to rest.
            const double jolt = frame > 1 ? bump(progress(frame, 2, 10)) : 0;
            stance.body = {0, -13 + 0.9 * breath - 5 * jolt};
            stance.foreNear = stance.foreFar = -88;
            stance.foreReach = 0.9;
            stance.hindNear = stance.hindFar = -80;
            stance.hindReach = 0.7;
            stance.head = 14 - 2 * breath - 18 * jolt;
            stance.tail = -100;
            break;
        }
        case doge_pet::kBegging: {
            // Rises up to frame 15, holds up to 30 and sinks from 31 to 38, matching the frames of
            // the "stretch" and "giveup" labels.
            const double risen = frame <= kBegRisen ? progress(frame, 1, kBegRisen)
                                 : frame <= 30      ? 1
                                                    : 1 - progress(frame, 31, 38);
            // Zero at both 16 and 30 and full at 23, where the body is 4 higher and the pitch goes
            // from -72 to -82.
            const double reach = frame > kBegRisen && frame <= 30 ? bump(progress(frame, 16, 30)) : 0;
            stance.body = {-6, mix(-28, -36, risen) - 4 * reach};
            stance.pitch = mix(-34, -72, risen) - 10 * reach;
            // With risen at 0, the pitch, the hind legs and this angle match a seated dog with
            // upright front legs, so the change between sitting and begging is smooth.
            stance.foreNear = mix(34, -60, risen) - 40 * reach + 8 * wave(age, 12);
            stance.foreFar = stance.foreNear + 14;
            stance.foreReach = mix(1, 0.75, risen);
            stance.hindNear = stance.hindFar = mix(-95, -40, risen);
            stance.hindReach = mix(0.85, 1.1, risen);
            // Takes the body's pitch back out, which keeps the face nearly level while the body
            // rears up: at -72 the head gets 64 and ends up at -8.
            stance.head = -stance.pitch - 8 - 12 * reach;
            stance.tail = 30;
            break;
        }
    }
    return stance;
}

/// The plain head looks sad below this mood and bright above the other.
constexpr int kSadBelow = 30;
constexpr int kGladAbove = 70;

// A head with an expression of its own overrides mood; the plain and eating heads show it. The
// limits are exclusive, so 30 and 70 both still get the ordinary eyes.
Art eyesOf(int head, int mood) {
    switch (head) {
        case doge_pet::kHurt:
        case doge_pet::kShaking: return "pet/dog/eyes_squeezed"_art;
        case doge_pet::kEyesClosed:
        case doge_pet::kDrinking: return "pet/dog/eyes_closed"_art;
        case doge_pet::kStartled: return "pet/dog/eyes_startled"_art;
        default:
            if (mood < kSadBelow) return "pet/dog/eyes_sad"_art;
            return mood > kGladAbove ? "pet/dog/eyes_glad"_art : "pet/dog/eyes"_art;
    }
}

}  // namespace

doge_pet::Mouth::Mouth(Place place) : Clip(std::move(place), kMouthFrames) {
    // Back at frame 1 the mouth counts as idle, which startBite() waits for before it begins
    // another bite.
    atFrame(kMouthFrames, [this] { gotoAndStop(1); });
}

// What happens at the end of a shake is set in the Poses constructor, which can reach the dog's
// callback.
doge_pet::Shake::Shake(Place place) : Clip(std::move(place), kShakeFrames) {}

doge_pet::HeadClip::HeadClip(Place place) : Clip(std::move(place), kDrinking) {
    madbrows.alpha = 0;
}

void doge_pet::HeadClip::showFrame(int frame) {
    // Changing to another head puts the shake back to its first frame, so a shake that was broken
    // off does not run on to report its end.
    if (frame == kShaking) {
        shake.gotoAndPlay(1);
    } else {
        shake.gotoAndStop(1);
    }
}

doge_pet::PoseClip::PoseClip(Place place) : Clip(std::move(place), kPoseFrames) {
    // Labels may share a frame, since its meaning depends on the pose: frame 2 begins a lick when
    // seated and a jolt when standing or lying.
    setLabel(2, "lick");
    setLabel(2, "poke");
    setLabel(1, "punch");
    setLabel(21, "crash");
    setLabel(16, "stretch");
    setLabel(31, "giveup");
    // Reaches 18 sideways and 16 up and down from the mouth, the same limits that foodInReach()
    // tests for a begging dog.
    feedarea.hitArea = Rect{-18, -16, 36, 32};
}

doge_pet::Poses::Poses(Place place, doge_pet& dog) : Clip(std::move(place), kBegging), dog(dog) {
    const auto pose = [this] { return currentFrame(); };
    // The frames of the pose clip mean something else in each pose.
    inner.atFrame(kGallopFrames, [this, pose] {
        if (pose() == kRunning) inner.gotoAndPlay(1);
    });
    // Both this handler and the one for frame 10 end a poke. Without the pose check, either would
    // cut short longer animations that pass through the same frame.
    inner.atFrame(12, [this, pose] {
        if (pose() == kStanding) inner.gotoAndStop(1);
    });
    inner.atFrame(10, [this, pose] {
        if (pose() == kLying) inner.gotoAndStop(1);
    });
    // The dog rests here until begStep() or giveUp() plays it onward.
    inner.atFrame(kBegRisen, [this, pose] {
        if (pose() == kBegging) inner.stop();
    });
    inner.atFrame(20, [this, pose] {
        if (pose() == kKnockedOver) inner.stop();
    });
    // The lick goes round from 2 and never passes frame 1, so it lasts until something else moves
    // the clip or changes the pose.
    inner.atFrame(24, [this, pose] {
        if (pose() == kSeated) inner.gotoAndPlay(2);
    });
    inner.atFrame(30, [this, pose] {
        // At frame 30 the stretch has died away and the stance equals that of frame 15, so the
        // jump back cannot be seen.
        if (pose() == kBegging) inner.gotoAndStop(kBegRisen);
        if (pose() == kKnockedOver) inner.stop();
    });
    inner.atFrame(38, [this, pose] {
        if (pose() == kBegging) inner.stop();
    });
    // If the head changes during a bite, the mouth still plays to its end but no bite is reported.
    // The callback is tested because it may not have been set.
    inner.head.inner.atFrame(kBiteFrame, [this] {
        if (inner.head.currentFrame() == kEating && this->dog.onBite) this->dog.onBite();
    });
    inner.head.shake.atFrame(kShakeFrames, [this] {
        inner.head.shake.stop();
        if (this->dog.onDoneShaking) this->dog.onDoneShaking();
    });
    inner.tail.atFrame(kWagLast, [this] { inner.tail.gotoAndStop(kStill); });
    inner.tail.atFrame(kTucked, [this] { inner.tail.stop(); });
}

void doge_pet::Poses::showFrame(int frame) {
    // Each pose starts its own animation.
    if (frame == kRunning || frame == kBegging) {
        inner.gotoAndPlay(1);
    } else {
        inner.gotoAndStop(1);
    }
}

doge_pet::doge_pet(Place place) : Node(std::move(place)) {
    setScale(orgscale);
    // The origin is on the floor, so the box lies wholly above it, from -62 to 0.
    hitArea = Rect{-kHalfWidth, -kHeight, 2 * kHalfWidth, kHeight};
    cursor = Cursor::Hand;
}

std::int64_t doge_pet::age() const {
    // Rounds down to a multiple of three, so ages 99, 100 and 101 all draw as 99 while the dog
    // sleeps.
    return anims.fx.currentFrame() == kSleeping ? age_ - age_ % kSleepingFrameSteps : age_;
}

void doge_pet::tick() {
    ++age_;
    const Stance stance = stanceOf(*this);
    const Transform head = Transform::placing(stance.body, stance.pitch) * Transform::placing(kNeck, stance.head);
    anims.inner.feedarea.moveTo(head.map(kNose));
}

Point doge_pet::mouthOnStage() const {
    // Only as recent as the last tick(), which is what moves the feeding area.
    return anims.inner.toStage(anims.inner.feedarea.position());
}

bool doge_pet::covers(Point onStage) const {
    const Point local = fromStage(onStage);
    // The body and the head, as two ovals.
    const auto inOval = [&](Point centre, double rx, double ry) {
        const double dx = (local.x - centre.x) / rx, dy = (local.y - centre.y) / ry;
        // Inside when the scaled distance is at most 1. The local point (50, -44) misses the head:
        // 22 / 20 squared is 1.21.
        return dx * dx + dy * dy <= 1;
    };
    // A lying dog is lower, so both ovals move down with it.
    const double low = pose() == kLying ? 12 : 0;
    return inOval({0, -24 + low}, 32, 20) || inOval({28, -44 + low}, 20, 20);
}

// Draws from back to front, so the order of the calls decides what covers what. Joints and angles
// are relative to the body, which carries the pitch and the flip to every part.
void doge_pet::Poses::paint(Canvas& canvas) const {
    const Stance stance = stanceOf(dog);
    const Transform body = Transform::placing(stance.body, stance.pitch, 1, stance.flip);
    const auto part = [&](const Art& art, Point joint, double angle, double reach = 1) {
        canvas.draw(art, body * Transform::placing(joint, angle, 1, reach));
    };
    const int headFrame = inner.head.currentFrame();
    const int tailFrame = inner.tail.currentFrame();
    double tail = stance.tail;
    if (tailFrame == kTucked) tail = 120;
    // Frames 2 to 9 span seven steps, two full swings of 3.5, so the wag ends at the tail's usual
    // angle.
    if (tailFrame >= kWagging && tailFrame <= kWagLast) tail += 28 * wave(tailFrame - kWagging, 3.5);

    // The legs come out from under the body; the near thigh lies over it.
    part("pet/dog/far_leg"_art, kShoulder + kFarSide, stance.foreFar, stance.foreReach);
    part("pet/dog/far_leg"_art, kHaunch + kFarSide, stance.hindFar, stance.hindReach);
    part("pet/dog/tail"_art, kRump, tail);
    part("pet/dog/leg"_art, kHaunch, stance.hindNear, stance.hindReach);
    part("pet/dog/leg"_art, kShoulder, stance.foreNear, stance.foreReach);
    part("pet/dog/body"_art, {}, 0);
    part("pet/dog/haunch"_art, kHaunch, 0);

    double headAngle = stance.head + inner.head.inner.rotation;
    // The 17 frames of the shake hold four swings of 4.25, which brings the head back to the
    // middle at the end.
    if (headFrame == kShaking) headAngle += 22 * wave(inner.head.shake.currentFrame(), 4.25);
    if (headFrame == kDrinking) headAngle += 50 + 4 * wave(static_cast<double>(dog.age()), 8);
    const Transform head = body * Transform::placing(kNeck, headAngle);
    const int mouthFrame = inner.head.inner.currentFrame();
    double jaw = stance.jaw + (mouthFrame > 1 ? 40 * bump(progress(mouthFrame, 2, kMouthFrames)) : 0);
    // A lower limit and not an addition: the eating head holds its mouth open at 30, and a bite
    // opens it further to 40.
    if (headFrame == kEating) jaw = std::max(jaw, 30.0);
    if (headFrame == kHurt || headFrame == kStartled) jaw = std::max(jaw, 12.0);
    const bool tongue = stance.tongueOut || headFrame == kDrinking || headFrame == kEating;
    canvas.draw("pet/dog/far_ear"_art, head);
    canvas.draw(tongue ? "pet/dog/jaw_tongue"_art : "pet/dog/jaw"_art, head * Transform::placing(kJawHinge, jaw));
    canvas.draw("pet/dog/head"_art, head);
    canvas.draw(eyesOf(headFrame, dog.mood), head);
    if (inner.head.madbrows.alpha > 0) canvas.draw("pet/dog/brows"_art, head, inner.head.madbrows.alpha);
    const double flop = headFrame == kShaking ? 25 * wave(inner.head.shake.currentFrame(), 4.25, 0.2) : 0;
    canvas.draw("pet/dog/ear"_art,
                head * Transform::placing({4, -30}, flop + 4 * wave(static_cast<double>(dog.age()), 70)));

    // The symbol floats above the head and is never mirrored.
    const Point above = body.map(kNeck) + Point{16, -36};
    // The canvas is already mirrored when the dog faces left; facing() is -1 then too, and the two
    // cancel out.
    const Transform symbol = Transform::placing(above, 0, dog.facing(), 1);
    if (fx.currentFrame() == kSleeping) {
        // Runs from 0 to 1 over 90 steps of age and starts again. Halfway, the symbol has moved by
        // (3, -5) and is fully opaque; at both ends it fades to 0.4.
        const double drift = std::fmod(static_cast<double>(dog.age()), 90) / 90;
        canvas.draw("pet/dog/zzz"_art, symbol * Transform::placing({6 * drift, -10 * drift}, 0),
                    0.4 + 0.6 * bump(drift));
    } else if (fx.currentFrame() == kHungry) {
        canvas.draw("pet/dog/hungry"_art,
                    symbol * Transform::placing({0, 2 * wave(static_cast<double>(dog.age()), 40)}));
    }
}

}  // namespace pomvale::items
