/*
 * Paints the shots and the skip boost of a run straight from its state. Motion comes from the
 * run's own counters, so nothing is stored here and a run that stands still gives a still picture.
 * The flash, the charge and the dash each check their state first and paint nothing outside it.
 */
#include "run/view/gear_pictures.h"

#include "figure/look.h"
#include "rules/sim/solo/run.h"
#include "run/view/painting.h"
#include "run/view/runner_trail.h"

namespace pomvale::run {
namespace {

constexpr double kThrownScale = 0.5;
constexpr int kChargeFrames = 16;
// The last age that still shows, so the flash lasts three frames: 0, 1 and 2.
constexpr int kMuzzleFrames = 2;

/// A hand item that spins about its middle, with fading copies where it just was.
void paintSpinning(Canvas& canvas, std::string_view item, Point at, double rotation) {
    const Art art = figure::itemArt(item);
    // Applied before the turn, this brings the picture's middle to the origin; otherwise the item
    // would swing round its own origin.
    const Transform centred = Transform::moving(art.bounds().centre() * -1);
    // The oldest copy goes first, so the sharp one ends on top. The copies trail by 44 and 22
    // degrees, at alphas of 0.15 and 0.3.
    for (const int lag : {2, 1, 0}) {
        canvas.draw(art, Transform::placing(at, rotation - 22 * lag, kThrownScale) * centred, lag ? 0.3 / lag : 1);
    }
}

Art streakOf(sim::BulletKind kind) {
    switch (kind) {
        case sim::BulletKind::Ice: return "run/streak_ice"_art;
        case sim::BulletKind::Golden: return "run/streak_golden"_art;
        case sim::BulletKind::Neon: return "run/bolt"_art;
        default: return "run/streak"_art;
    }
}

}  // namespace

void paintMissiles(Canvas& canvas, const sim::Run& run) {
    for (const sim::Ninjastar& star : run.thrown.ninjastars) {
        paintSpinning(canvas, "ninjastar", toPoint(star.pos), 360 * cycle(run.frames, 11));
    }
    if (const auto& hammer = run.thrown.cHammer)
        paintSpinning(canvas, "hammer", toPoint(hammer->pos), hammer->rotation);
    for (const sim::Bullet& bullet : run.gun.sgbullets) {
        // An angle of 90 leaves the streak unturned. Only its length is stretched, not its width.
        canvas.draw(streakOf(bullet.kind),
                    Transform::placing(toPoint(bullet.pos), bullet.angle - 90, bullet.streak(), 1));
    }
    for (const sim::Mine& mine : run.gun.shotgunmines) {
        canvas.draw(run.frames % 4 < 2 ? "run/mine"_art : "run/mine_lit"_art, Transform::moving(toPoint(mine.pos)));
    }
}

void paintMuzzleFlash(Canvas& canvas, const sim::Run& run, Point hand) {
    const bool neon = run.can().neongun_av();
    // The age counts from the frame of the arm's movement at which this gun fires, and is negative
    // while the arm is still on its way.
    const int age = run.throwarm.frame - (neon ? sim::ThrowArm::kNeongun : sim::ThrowArm::kShotgun);
    if (!run.throwarm.playing || run.player.dead || age < 0 || age > kMuzzleFrames) return;
    const bool cold = neon || run.can().hands == sim::HandItem::IceShotgun;
    canvas.draw(cold ? "run/muzzle_cold"_art : "run/muzzle"_art,
                swelling(hand + Point{neon ? 16.0 : 21.0, -5.0 - 3 * age}, 1.3 - 0.3 * age, -8 * age));
}

void paintCharge(Canvas& canvas, const sim::Run& run) {
    if (run.skipbooststate != sim::SkipBoost::Charging) return;
    const int frame = run.spcharge.frame;
    const double progress = std::min(1.0, 1.0 * frame / kChargeFrames);
    canvas.draw("run/flash"_art, swelling({}, 0.3 + 0.75 * progress, 11 * frame), 0.3 + 0.6 * progress);
    for (int i = 0; i < 10; ++i) {
        // Steps of 3 in a cycle of 8 put the first eight lights in eight different phases, so they
        // arrive as a stream and not as one closing ring.
        const double inward = cycle(frame + 3 * i, 8);
        const double angle = 36 * i + 4 * frame;
        // A light travels from 80 in to about 32, then starts again outside.
        const Point place = toward(angle, 80 - 55 * inward);
        canvas.draw(i % 2 ? "run/spark"_art : "run/speed_line"_art, swelling(place, 1, angle + 180), 0.3 + inward);
    }
}

void paintDash(Canvas& canvas, const sim::Run& run) {
    if (run.skipbooststate != sim::SkipBoost::Dashing) return;
    const Rect view = inView(run.camera);
    // The seed is the runner's place, so the lines scatter anew whenever the runner moves.
    Random chance = scatterAt(toPoint(run.player.pos));
    for (int i = 0; i < 12; ++i) {
        // Braces fix the order of the two draws, x before y.
        const Point head{view.x + chance.between(100, 700), view.y + chance.between(10, 380)};
        canvas.draw("run/speed_line"_art, Transform::placing(head, 0, 8, 1.5), 0.7);
    }
    const Point nose = toPoint(run.player.pos) + Point{0, 6};
    // The comet is flipped over every other frame to make it flicker.
    canvas.draw("run/comet"_art,
                Transform::placing(nose, kAskew, 1 + 0.08 * wave(run.frames, 3), run.frames % 2 ? 1 : -1));
}

}  // namespace pomvale::run
