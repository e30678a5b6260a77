/*
 * Paints props and pickups from their state and a frame number. Props go through `paintProp`,
 * which picks a picture by kind and adds the ice; `paintProps` feeds it those of a world that are
 * in view. Pickups have a path of their own, with an idle turn or sway until they are collected
 * and a short flight afterwards. Coins share `coinAt` on both paths.
 */
#include "run/view/prop_pictures.h"

#include "rules/numbers.h"
#include "rules/sim/core/world.h"
#include "rules/sim/solo/spawner.h"
#include "run/view/painting.h"

namespace pomvale::run {
namespace {

using sim::PropKind;

/// Frames for a turn. The blade moves by well under half a tooth a frame, so that it never seems to turn backwards.
constexpr int kSawPeriod = 28;
// With six faces, each one shows for 3 frames.
constexpr int kCoinPeriod = 18;
constexpr int kChipPeriod = 36;
constexpr int kCollectFrames = 12;
constexpr int kPadBounceFrames = 18;
/// From a pad's position down to the foot of its spring, and the spring's height at rest.
constexpr double kSpringFoot = 16;
// Turns a lift into a stretch, so it has to match the height of the spring's picture.
constexpr double kSpringHeight = 10;

void paintPad(Canvas& canvas, const Transform& place, sim::Cue boosted, std::int64_t frame) {
    const double left = boosted.played() ? std::max(0.0, 1 - 1.0 * boosted.frame / kPadBounceFrames) : 0;
    // A swing that dies away: at frame 2 the lift peaks near 20.5, and it ends at 0 after 18
    // frames. The floor of -5 keeps the spring from being squeezed below half its height.
    const double lift = std::max(-5.0, 26 * left * left * std::cos((boosted.frame - 2) * 0.9));

    // The spring is scaled about its foot, so its top rises by exactly `lift` and stays in touch
    // with the plate. At rest it is left upright, as its size doesn't change then.
    canvas.draw("run/pad_spring"_art,
                place * Transform::placing({0, kSpringFoot}, lift == 0 ? 0 : kAskew, 1, 1 + lift / kSpringHeight));
    canvas.draw("run/pad_base"_art, place);
    canvas.draw("run/pad_plate"_art, place * Transform::moving({0, -lift}));
    if (boosted.played()) return;
    // The two arrows are half a cycle apart, so one is at its brightest as the other vanishes.
    for (const int shift : {5, 15}) {
        const double rise = cycle(frame + shift, 20);
        // The sine is 0 at both ends of the rise, which hides the arrow's jump back to the bottom.
        canvas.draw("run/pad_arrow"_art, place * Transform::moving({0, -3 - 18 * rise}),
                    std::min(1.0, 1.6 * std::sin(rise * std::numbers::pi)));
    }
}

Art coinAt(double turn) {
    const Art faces[] = {"run/coin_1"_art, "run/coin_2"_art, "run/coin_3"_art,
                         "run/coin_4"_art, "run/coin_5"_art, "run/coin_6"_art};
    // The remainder drops whole turns, so callers may pass sums above 1: a turn of 1.5 gives 9,
    // and 9 % 6 is the fourth face.
    return faces[toInt(turn * std::size(faces)) % std::size(faces)];
}

/// What was picked up hops away, spinning fast, from a ring of sparks.
void paintCollected(Canvas& canvas, const sim::Pickup& pickup) {
    const double progress = 1.0 * pickup.collected.frame / kCollectFrames;
    // A collected pickup can stay in its list; after 12 frames it simply paints nothing.
    if (progress >= 1) return;
    const Point centre = toPoint(pickup.pos);
    // Three turns in 12 frames, against one in 18 for a waiting coin.
    const Art art = pickup.kind == sim::Pickup::Kind::Chip ? "run/chip"_art : coinAt(progress * 3);
    canvas.draw(art, Transform::moving(centre + Point{40, -46} * easeOut(progress)), 2 * (1 - progress));
    for (int i = 0; i < 6; ++i) {
        const Point place = centre + toward(60 * i + 30, 8 + 20 * easeOut(progress));
        canvas.draw(i % 2 ? "run/spark"_art : "run/sparkle"_art, swelling(place, 1 - progress * 0.8));
    }
}

}  // namespace

void paintProp(Canvas& canvas, const sim::Prop& prop, const Transform& place, std::int64_t frame) {
    switch (prop.prop_type) {
        case PropKind::Box: canvas.draw("run/box"_art, place); break;
        case PropKind::Glass: canvas.draw("run/glass"_art, place); break;
        case PropKind::Saw:
            // A frozen saw goes to angle 0, wherever its turn had got to.
            canvas.draw("run/saw"_art,
                        place * Transform::placing({}, prop.freeze ? 0 : 360 * cycle(frame, kSawPeriod)));
            break;
        case PropKind::Booster: paintPad(canvas, place, prop.boosted, frame); break;
        case PropKind::Coin: canvas.draw(coinAt(0), place); break;
        case PropKind::ChipSpot: canvas.draw("run/chip"_art, place); break;
    }
    // The ice goes on last, to lie over a prop of any kind.
    if (prop.freeze) canvas.draw("run/ice_coat"_art, place);
}

void paintProp(Canvas& canvas, PropKind kind, Point centre) {
    // The other fields keep their defaults, and frame 0 holds moving parts at their start.
    paintProp(canvas, {.prop_type = kind}, Transform::moving(centre), 0);
}

void paintProps(Canvas& canvas, const sim::World& world) {
    // No wider: the first group waits right at the edge of the view, and its outline would peep in.
    const Rect view = inView(world.camera, sim::kBoxSize / 2);
    for (const sim::Prop& prop : world.prop_list) {
        const Point centre = toPoint(prop.pos);
        // The test is on the centre, so a box is painted as soon as its edge could reach into the
        // view.
        if (view.contains(centre)) paintProp(canvas, prop, Transform::moving(centre), world.frames);
    }
}

void paintPickup(Canvas& canvas, const sim::Pickup& pickup, std::int64_t frame) {
    if (pickup.kind == sim::Pickup::Kind::EmptySpot) return;
    // This must precede the idle pictures, or a pickup would hang in place while it flies off.
    if (pickup.collected.played()) return paintCollected(canvas, pickup);

    const Point centre = toPoint(pickup.pos);
    if (pickup.kind == sim::Pickup::Kind::Coin) {
        // `spin` shifts the phase, so that coins needn't all turn in step.
        return canvas.draw(coinAt(cycle(frame, kCoinPeriod) + pickup.spin), Transform::moving(centre));
    }
    const double sway = wave(frame, kChipPeriod, pickup.spin);
    canvas.draw("run/chip"_art, Transform::placing(centre + Point{0, 2 * sway}, 14 * sway));
    // Half a turn apart, the two sparkles circle on opposite sides and twinkle in opposite phase.
    for (const double side : {0.0, 0.5}) {
        const double twinkle = 0.55 + 0.25 * wave(frame, 12, side);
        canvas.draw("run/sparkle"_art, swelling(centre + toward(360 * (cycle(frame, 48) + side), 18), twinkle));
    }
}

}  // namespace pomvale::run
