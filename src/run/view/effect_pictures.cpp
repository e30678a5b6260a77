/*
 * Paints each effect from its own record, with no state kept between frames. `paintEffect` picks a
 * painter by kind, and most painters turn the effect's frame into a progress that drives size,
 * width and alpha. Rings, wreaths and sprays are shared between them. Scattered pieces draw their
 * chance from a generator seeded anew by place at each paint, so the number and order of draws
 * must not depend on the frame, or the pieces would jump about.
 */
#include "run/view/effect_pictures.h"

#include "run/view/painting.h"
#include "ui/theme.h"

namespace pomvale::run {
namespace {

using sim::Effect;
using sim::EffectKind;

// The extra 1 keeps the result below 1 up to the last frame: with a life of 9, frame 9 gives 0.9.
// Widths and scales built on `1 - progress` therefore stay above zero.
double progressOf(const Effect& effect) {
    return 1.0 * effect.frame / (sim::lifeOf(effect.kind) + 1);
}

void paintRing(Canvas& canvas, Point centre, double radius, double width, Color color, double alpha) {
    canvas.draw(Drawing().circle(centre, radius, {{}, color, width}), {}, alpha);
}

/// Copies of a picture spaced round a circle, each turned to point outwards.
void paintWreath(Canvas& canvas, const Art& art, Point centre, int count, double radius, double scale,
                 double alpha = 1) {
    Random chance = scatterAt(centre);
    for (int i = 0; i < count; ++i) {
        // Each copy strays by at most 0.6 of its slot, so neighbours never swap places. With 9
        // copies a slot is 40 degrees, and copy 1 lies between 40 and 64.
        const double angle = 360 * (i + chance.between(0, 0.6)) / count;
        canvas.draw(art, swelling(centre + toward(angle, radius * chance.between(0.8, 1)), scale, angle), alpha);
    }
}

struct Spray {
    int drops;
    /// In degrees: where the drops head, and how far to either side.
    double heading;
    double spread;
    // The fastest start, in units a frame; each drop gets between 0.3 and 1 of it.
    double speed;
};

/// Drops that fly in arcs, and lie flat where they meet the floor.
void paintSpray(Canvas& canvas, const Effect& effect, const Spray& spray) {
    constexpr double kDrag = 0.88;
    constexpr double kGravity = 0.45;
    Random chance = scatterAt(toPoint(effect.pos));
    const double time = effect.frame;
    const double pace = std::pow(kDrag, time);
    // This stays at 1 or above for two thirds of the life and falls below it only in the last
    // third.
    const double alpha = 3 * (1 - progressOf(effect));
    for (int i = 0; i < spray.drops; ++i) {
        // Every drop takes four draws in the same order, even when a value goes unused, which
        // keeps it on one path through all frames.
        const double heading = spray.heading + chance.between(-spray.spread, spray.spread);
        const Point thrown = toward(heading, spray.speed * chance.between(0.3, 1));
        const double size = chance.between(0.5, 1);
        const double floor = sim::kFloorTop + chance.between(-3, 5);
        // The path is worked out in closed form instead of step by step. Drag makes a geometric
        // series: after 2 frames a drop has gone 1 + 0.88 = 1.88 times its throw, and the sum can
        // never exceed about 8.3 times. Gravity is added apart and is not slowed by drag.
        const Point place =
            toPoint(effect.pos) + thrown * ((1 - pace) / (1 - kDrag)) + Point{0, kGravity * time * time / 2};
        // The drop is turned along its present velocity, which is the slowed throw plus the fall
        // so far.
        const Transform flying =
            swelling(place, size, getRot(0, 0, thrown.x * pace, thrown.y * pace + kGravity * time));
        // A landed drop keeps following `place.x`, so it still slides a little, but it is held at
        // its own floor height and squashed to 1.2 by 0.5 of its size.
        canvas.draw("run/drop"_art,
                    place.y < floor ? flying : Transform::placing({place.x, floor}, 1, size * 1.2, size / 2), alpha);
    }
}

void paintDeath(Canvas& canvas, const Effect& effect) {
    constexpr int kImpactFrames = 5;
    // A spread of 85 round -100 covers -185 to -15 degrees, nearly all of the upper half.
    paintSpray(canvas, effect, {.drops = 18, .heading = -100, .spread = 85, .speed = 13});
    if (effect.frame > kImpactFrames) return;
    // The scale drops from 1.1 to 0.35 at frame 5 and would be negative from frame 7, so the
    // return above has to come first.
    canvas.draw("run/impact"_art,
                swelling(toPoint(effect.pos), 1.1 - 0.03 * effect.frame * effect.frame, 6 * effect.frame));
}

/// Its rim keeps pace with the props that the rules clear.
void paintBlast(Canvas& canvas, const Effect& effect, Color color, const Art& rider) {
    const Point centre = toPoint(effect.pos);
    const double left = 1 - progressOf(effect);
    paintRing(canvas, centre, effect.reach() - 12, 4 + 16 * left, color, 0.35 + 0.5 * left);
    paintRing(canvas, centre, effect.reach(), 2 + 5 * left, theme::kWhite, 0.6 + left);
    paintWreath(canvas, rider, centre, 18, effect.reach() * 0.85, 1.4, 2 * left);
    // The flash shrinks from 1.3 to 0.4 over frames 0 to 3. The limit also keeps the scale from
    // going negative, as it would at frame 5.
    if (effect.frame <= 3) canvas.draw("run/flash"_art, swelling(centre, 1.3 - 0.3 * effect.frame));
}

void paintSkipBurst(Canvas& canvas, const Effect& effect) {
    const Point centre = toPoint(effect.pos);
    const double progress = progressOf(effect);
    paintRing(canvas, centre, 20 + 110 * easeOut(progress), 14 * (1 - progress), theme::kAction, 1 - progress);
    // The embers stay within 90 while the ring runs out towards 130, so the ring leads.
    paintWreath(canvas, "run/ember"_art, centre, 9, 90 * easeOut(progress), 1.8 * (1 - progress));
    canvas.draw("run/flash"_art, swelling(centre, 1.6 * (1 - progress)));
}

void paintNeonBurst(Canvas& canvas, const Effect& effect) {
    const Point centre = toPoint(effect.pos);
    const double progress = progressOf(effect);
    paintRing(canvas, centre, 20 + 90 * easeOut(progress), 16 * (1 - progress), theme::kLilac, 1 - progress);
    // Squaring the progress holds the flash large for longer: halfway it is still 1.125, where a
    // straight shrink would give 0.75.
    canvas.draw("run/flash_neon"_art, swelling(centre, 1.5 * (1 - progress * progress), 40 * progress),
                2 - 2 * progress);
}

void paintPew(Canvas& canvas, const Effect& effect) {
    const Point centre = toPoint(effect.pos);
    const double progress = progressOf(effect);
    const double out = easeOut(progress);
    paintRing(canvas, centre, 20 + 40 * out, 8 * (1 - out), theme::kLilac, 1 - progress);
    paintWreath(canvas, "run/puff"_art, centre, 8, 12 + 30 * out, 1.5 * (1 - progress), 3 * (1 - progress));
    paintWreath(canvas, "run/spark"_art, centre, 5, 20 + 45 * out, 1.1 - progress);
}

void paintFailPointer(Canvas& canvas, const Effect& effect) {
    const Point centre = toPoint(effect.pos);
    const double alpha = 6 * (1 - progressOf(effect));
    // Without its sign a wave of 24 frames makes a hop every 12, with a sharp bounce at the
    // bottom.
    const double hop = std::abs(wave(effect.frame, 24));
    paintRing(canvas, centre, 17 + 3 * hop, 3, theme::kDanger, alpha);
    canvas.draw("run/pointer"_art, Transform::moving(centre - Point{0, 22 + 12 * hop}), alpha);
}

void paintSmoke(Canvas& canvas, const Effect& effect) {
    const double progress = progressOf(effect);
    // The turn follows from the place, so that puffs side by side don't look alike. The alpha is
    // the effect's own and not derived from progress.
    canvas.draw("run/puff"_art, swelling(toPoint(effect.pos), 0.6 + 0.9 * easeOut(progress), 3 * effect.pos.x),
                effect.alpha);
}

}  // namespace

void paintEffect(Canvas& canvas, const Effect& effect) {
    switch (effect.kind) {
        case EffectKind::Smoke: return paintSmoke(canvas, effect);
        case EffectKind::DeathBlood: return paintDeath(canvas, effect);
        case EffectKind::Splash:
            // The spray's 0 degrees is to the right, so a rotation of 0 sends the drops straight
            // up.
            return paintSpray(canvas, effect, {.drops = 4, .heading = effect.rotation - 90, .spread = 45, .speed = 7});
        case EffectKind::SkipBoostExplosion: return paintSkipBurst(canvas, effect);
        case EffectKind::NeonBurst: return paintNeonBurst(canvas, effect);
        case EffectKind::Pew: return paintPew(canvas, effect);
        case EffectKind::FailPointer: return paintFailPointer(canvas, effect);
        case EffectKind::Shockwave: return paintBlast(canvas, effect, theme::kSkyBlue, "run/speed_line"_art);
        case EffectKind::ReviveBlast: return paintBlast(canvas, effect, theme::kCoin, "run/sparkle"_art);
    }
}

}  // namespace pomvale::run
