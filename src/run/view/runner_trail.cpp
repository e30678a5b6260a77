/*
 * Paints what surrounds a runner: shadow, dust and speed lines. `follow` takes in the runner's
 * figure and, once for each new world frame, compares it with the one before to find the speed and
 * raise puffs. `paint` then works from what was stored. A puff keeps only its start, direction,
 * size and birth frame, and its look follows from its age.
 */
#include "run/view/runner_trail.h"

#include <utility>

#include "rules/sim/core/world.h"
#include "run/view/painting.h"

namespace pomvale::run {
namespace {

using sim::Pose;

// From the runner's centre down to the soles.
constexpr Point kFoot{0, sim::kRunnerHeight / 2};
constexpr double kShadowAlpha = 0.22;
/// From this height on nothing casts a shadow.
constexpr double kShadowRange = 260;
constexpr int kDustFrames = 11;
constexpr int kFramesPerStride = 7;
/// Slower than this draws no speed lines.
constexpr double kBriskSpeed = 6;
/// A longer step is a jump to another place, such as the start.
constexpr double kLongestStep = 500;

bool isAirborne(Pose pose) {
    return pose == Pose::Jump || pose == Pose::Boost || pose == Pose::NinjaKick;
}

}  // namespace

void paintShadow(Canvas& canvas, const sim::World& world, Point foot, double size) {
    constexpr double kHalfBox = sim::kBoxSize / 2;
    // Only boxes right above or below the foot's x count, and only if their centre is lower. A
    // foot that has sunk a little into a box's top thus still finds it.
    const sim::Prop* box = world.prop_list.best(
        [&](const sim::Prop& prop) {
            return prop.is(sim::PropKind::Box) && std::abs(prop.pos.x - foot.x) <= kHalfBox && prop.pos.y > foot.y;
        },
        [](const sim::Prop& prop) { return prop.pos.y; });
    const double ground = box ? box->pos.y - kHalfBox : kWalkingY + 4;
    // Halfway up, at 130, the nearness is 0.5, which gives 0.75 of the size and an alpha of 0.11.
    // A foot below the ground counts as touching it.
    const double nearness = 1 - std::max(0.0, ground - foot.y) / kShadowRange;
    if (nearness <= 0) return;
    canvas.draw("run/shadow"_art, swelling({foot.x, ground}, size * (0.5 + nearness / 2)), kShadowAlpha * nearness);
}

void RunnerTrail::follow(const sim::Figure& runner) {
    runner_ = runner;
    // The figure above is refreshed at each call, but the rest runs once a frame. A second pass
    // would compare the runner with itself, zero the speed and double the dust.
    if (std::exchange(frame_, world_.frames) == world_.frames) return;
    std::erase_if(dust_, [this](const Puff& puff) { return frame_ - puff.born >= kDustFrames; });

    const sim::Figure before = std::exchange(stepped_, runner);
    // A death or a leap to another place is no movement, so it leaves no lines or dust.
    const bool ran = !before.dead && !runner.dead && sim::getDist(before.pos, runner.pos) < kLongestStep;
    speed_ = ran ? toPoint(runner.pos - before.pos) : Point{};
    if (speed_.x > 0) raiseDust(before);
}

void RunnerTrail::raiseDust(const sim::Figure& before) {
    const Point foot = toPoint(runner_.pos) + kFoot;
    const auto puff = [&](Point from, Point way, double size) { dust_.push_back({from, way, size, frame_}); };
    if (isAirborne(runner_.pose)) {
        // The take-off puff lies where the runner last stood. It needs upward speed, so dropping
        // off an edge raises none.
        if (!isAirborne(before.pose) && speed_.y < 0) puff(toPoint(before.pos) + kFoot, {-8, -8}, 0.8);
    } else if (isAirborne(before.pose)) {
        // Landing throws dust both ways, and is tested before the crouch so that a landing slide
        // gets it too.
        puff(foot, {-16, -6}, 0.9);
        puff(foot, {34, -7}, 0.8);
    } else if (runner_.pose == Pose::Crouch) {
        // A slide raises a puff in each followed frame, varied by waves so that they don't form an
        // even row.
        puff(foot + Point{8, 0}, {6, -9 - 5 * wave(frame_, 3)}, 0.7 + 0.15 * wave(frame_, 5));
    } else if (runner_.pose == Pose::Run && runner_.poseFrame % kFramesPerStride == kFramesPerStride - 2) {
        // One puff a stride, at pose frames 5, 12, 19 and so on.
        puff(foot - Point{10, 0}, {10, -6}, 0.45);
    }
}

void RunnerTrail::paint(Canvas& canvas) const {
    for (const Puff& puff : dust_) {
        // Runs from 1/12 in the first frame to 11/12 in the last, so a puff is never painted at
        // nothing or at its very end.
        const double age = static_cast<double>(world_.frames - puff.born + 1) / (kDustFrames + 1);
        const Point place = puff.from + puff.way * easeOut(age);
        // Doubling the age makes the puff reach full size halfway through its life, while it goes
        // on drifting and fading.
        canvas.draw("run/puff"_art, swelling(place, puff.size * (0.5 + easeOut(age * 2) / 2), -90 * age),
                    1.2 * (1 - age));
    }
    // Dust already in the air outlives the runner; the shadow and the lines don't.
    if (runner_.dead) return;
    paintShadow(canvas, world_, toPoint(runner_.pos) + kFoot, runner_.pose == Pose::Crouch ? 1.6 : 1);
    paintSpeedLines(canvas);
    // The glow of an invincible runner would be lost on pale scenery.
    if (runner_.is_invi) canvas.draw("run/bubble"_art, swelling(toPoint(runner_.pos), 1 + 0.04 * wave(frame_, 8)));
}

void RunnerTrail::paintSpeedLines(Canvas& canvas) const {
    if (speed_.x < kBriskSpeed) return;
    const double speed = std::hypot(speed_.x, speed_.y);
    const bool sliding = runner_.pose == Pose::Crouch;
    const Point middle = toPoint(runner_.pos) + Point{0, sliding ? 20.0 : 0.0};
    // Stepping onto a box is no reason for the lines to tilt.
    const double heading = isAirborne(runner_.pose) ? getRot(0, 0, speed_.x, speed_.y) : 0;
    const Transform behind = Transform::placing(middle, heading + kAskew);
    if (runner_.pose == Pose::Boost) {
        // The comet flips and changes height slightly every frame, which reads as flicker.
        const double flicker = frame_ % 2 ? 0.36 : -0.4;
        return canvas.draw("run/comet"_art, behind * Transform::placing({-32, 0}, 0, 0.55, flicker));
    }
    for (const int line : {-1, 0, 1}) {
        // Shifts of 0, 3 and 6 frames in a cycle of 8 keep the three lines from moving as one.
        const double drift = cycle(frame_ + 3 * (line + 1), 8);
        const Point head{(sliding ? -36 : -24) - 22 * drift, line * (sliding ? 6.0 : 12.0)};
        // Length grows with speed up to 3 times, reached at 36. The sine dims each line at both
        // ends of its drift, which softens the jump back.
        canvas.draw("run/speed_line"_art, behind * Transform::placing(head, 0, std::min(speed / 12, 3.0), 1.2),
                    1.2 * std::sin(std::numbers::pi * (0.1 + 0.85 * drift)));
    }
}

}  // namespace pomvale::run
