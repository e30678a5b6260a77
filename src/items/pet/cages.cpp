/*
 * Draws two animated cages from a shared set of pictures, placed relative to the middle of the
 * cage's floor. Painting works out the motion from the current frame number alone, and the frame
 * actions set in the constructors decide where play stops.
 */
#include "items/pet/cages.h"

#include <cmath>
#include <numbers>

namespace pomvale::items {
namespace {

constexpr int kPackFrames = 24;
constexpr int kNoBreak = dogecage::kBroken + 1;
/// The door's left edge, about which it swings.
constexpr Point kDoorHinge{-26, -33};

// Tells how far a frame has come from first to last, held at 0 before and 1 after: share(9, 2, 16)
// is 0.5. The two ends must differ, as their distance is the divisor.
double share(int frame, int first, int last) {
    return std::clamp(static_cast<double>(frame - first) / (last - first), 0.0, 1.0);
}

}  // namespace

dogecage::dogecage(Place place) : Clip(std::move(place), kOpened) {
    setLabel(kNoBreak, "nobreak");
    // Without this stop the breaking would run on into the "nobreak" frames, which start at 31.
    atFrame(kBroken, [this] { stop(); });
    atFrame(kOpened, [this] { stop(); });
    grabfield.hitArea = Rect{-kWidth / 2, kFloorBelow - kHeight - 14, kWidth, kHeight + 14};
    grabfield.cursor = Cursor::Hand;
    // Serves as a switch: paintShell() reads its visibility to choose between the two pictures of
    // the eyes.
    omgeyes.visible = false;
}

void dogecage::paint(Canvas& canvas) const {
    paintShell(canvas, Transform::moving({0, kFloorBelow}));
}

void dogecage::paintShell(Canvas& canvas, const Transform& shell) const {
    const int frame = currentFrame();
    if (frame == 1) {
        canvas.draw("pet/cage/cage"_art, shell);
        canvas.draw(omgeyes.visible ? "pet/cage/omg_eyes"_art : "pet/cage/eyes"_art,
                    shell * Transform::placing({0, -33}));
        canvas.draw("pet/cage/door"_art, shell * Transform::placing(kDoorHinge));
        return;
    }
    if (frame <= kBroken) {
        // The shell bursts: the halves fall away to either side and the roof flies up.
        const double burst = share(frame, 2, 16);
        // The pieces reach zero opacity at frame 30, just where the clip stops.
        const double fade = 1 - share(frame, 18, kBroken);
        const double drop = 30 * burst * burst;
        canvas.draw("pet/cage/half_left"_art, shell * Transform::placing({-30 * burst, drop * 0.3}, -50 * burst), fade);
        canvas.draw("pet/cage/half_right"_art, shell * Transform::placing({30 * burst, drop * 0.3}, 50 * burst), fade);
        // The sine peaks at a burst of about 0.6, so the roof climbs 40 and then sinks back to
        // about 21 above its start.
        canvas.draw("pet/cage/roof"_art,
                    shell * Transform::placing({10 * burst, -kHeight - 40 * std::sin(burst * 2.6)}, 200 * burst), fade);
        for (int bit = 0; bit < 5; ++bit) {
            const double angle = -150 + 30 * bit;
            const Point out{std::cos(angle * std::numbers::pi / 180), std::sin(angle * std::numbers::pi / 180)};
            canvas.draw("pet/cage/splinter"_art,
                        shell * Transform::placing(Point{0, -30} + out * (70 * burst) + Point{0, 50 * burst * burst},
                                                   90 * bit + 300 * burst),
                        fade);
        }
        return;
    }
    // The door swings open, and the empty cage stays.
    const double open = share(frame, kNoBreak, kNoBreak + 10);
    canvas.draw("pet/cage/cage"_art, shell);
    // The turn is shown by narrowing the door about its hinge, down to cos(1.4) or about 0.17 of
    // its width.
    canvas.draw("pet/cage/door"_art, shell * Transform::placing(kDoorHinge, 0, std::cos(open * 1.4), 1));
}

packcage::packcage(Place place) : Clip(std::move(place), kPackFrames) {
    atFrame(kPackFrames, [this] { stop(); });
    // Played from frame 1, the clip is sent back at frame 5, so the shutting has to be started
    // from frame 6 or later.
    atFrame(kShutting - 1, [this] { gotoAndStop(1); });
}

void packcage::paint(Canvas& canvas) const {
    const int frame = currentFrame();
    const double shut = share(frame, kShutting, kShutting + 5);
    // The shake begins at frame 11, when the door is fully shut, and dies out by frame 24.
    const double shake =
        frame >= kShutting + 5 ? 5 * std::sin(frame * 1.9) * (1 - share(frame, kShutting + 5, kPackFrames)) : 0;
    const Transform cage = Transform::placing({0, 0}, shake);
    canvas.draw("pet/cage/cage"_art, cage);
    if (frame >= kShutting) canvas.draw("pet/cage/eyes"_art, cage * Transform::placing({0, -33}));
    canvas.draw("pet/cage/door"_art, cage * Transform::placing(kDoorHinge, 0, std::cos((1 - shut) * 1.4), 1));
}

}  // namespace pomvale::items
