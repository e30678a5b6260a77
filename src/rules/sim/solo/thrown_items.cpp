/*
 * Runs the throwing stars and the hammer from button to impact. A throw only starts the arm's
 * sequence; animateThrowArm later calls the spawn function on the frame where the item leaves the
 * hand. From then on flyNinjastars and flyHammer move the items, which smash boxes through
 * smashBox.
 */
#include "rules/sim/solo/thrown_items.h"

#include "rules/sim/core/update_each.h"
#include "rules/sim/solo/run.h"

namespace pomvale::sim {
namespace {

constexpr int kStarSubSteps = 5;
constexpr double kStarStride = 8;
constexpr double kStarFloor = 394;
/// A star this far beyond the view's right edge is given up.
constexpr double kStarRange = 400;

constexpr double kHammerSpeed = 50;
constexpr double kHammerMinLead = 100;
constexpr double kHammerMaxClimb = 200;

void startThrow(Run& run, int firstFrame) {
    run.play("kick");
    run.throwarm.playFrom(firstFrame);
    run.throwarm.throwing = true;
}

/// Returns whether the star flies on.
bool fly(Run& run, Ninjastar& star) {
    // Five short steps of 8 make 40 units a frame, with a hit test after each, so a star does not
    // skip over a prop in one long jump.
    for (int step = 0; step < kStarSubSteps; ++step) {
        star.pos += Vec{kStarStride, star.grav - star.vY};
        star.grav += 0.008;
        if (star.pos.y > kStarFloor) {
            star.pos.y = kStarFloor - Ninjastar::kZone.height() / 2 - 1;
            // A positive vY points up, so the fall speed turns into a rise at 80 percent: falling
            // at 2, the star climbs at 1.6.
            star.vY = (star.grav - star.vY) * 0.8;
            star.grav = 0;
        }
        const Prop* hit = run.prop_list.first([&](const Prop& prop) {
            return (prop.is(PropKind::Box) || prop.is(PropKind::Saw)) &&
                   prop.bounds().meets(Ninjastar::kZone.at(star.pos));
        });
        if (!hit) continue;
        if (hit->is(PropKind::Box)) {
            smashBox(run, *hit, Breaker::Ninjastar);
        } else {
            run.prop_list.remove(hit->id);
        }
        return false;
    }
    return run.camera.onStage(star.pos).x <= kViewWidth + kStarRange;
}

void turnBack(Hammer& hammer) {
    hammer.hammerTarget = 0;
    hammer.hammerT = 0;
    hammer.hammerOrigin = hammer.pos;
}

}  // namespace

void throwNinjastar(Run& run) {
    if (run.thrown.ninjastar_num > 0 && !run.throwarm.throwing) startThrow(run, ThrowArm::kNinjastar);
}

// The star is paid for here, when it leaves the hand, not when the throw starts. Its vY lies
// between -3 and 1, so it may start downwards or slightly upwards.
void spawnNinjastar(Run& run) {
    run.thrown.ninjastars.push_back({run.player.pos + Vec{20, -35}, 1 - 4 * run.random.next()});
    --run.thrown.ninjastar_num;
}

void flyNinjastars(Run& run) {
    updateEach(run.thrown.ninjastars, [&](Ninjastar& star) { return fly(run, star); });
}

void throwHammer(Run& run) {
    if (!run.thrown.cHammer) startThrow(run, ThrowArm::kHammer);
}

void spawnHammer(Run& run) {
    const Vec from = run.player.pos;
    const auto distance = [&](const Prop& prop) { return getDist(from, prop.pos); };
    const Prop* target = run.prop_list.best(
        [&](const Prop& prop) {
            return prop.is(PropKind::Box) && prop.pos.x > from.x + kHammerMinLead &&
                   std::abs(prop.pos.y - from.y) < kHammerMaxClimb;
        },
        distance);
    // With no box in reach no hammer is made, though the arm still plays its throw.
    if (!target) return;
    const Vec hand = from + Vec{20, -40};
    run.thrown.cHammer = Hammer{hand, run.random.between(0, 360), hand, target->id, distance(*target)};
}

bool flyHammer(Run& run) {
    if (!run.thrown.cHammer) return false;
    Hammer& hammer = *run.thrown.cHammer;
    // The box is looked up by id on every call, because it may vanish in flight; the hammer then
    // turns back from where it is.
    const Prop* box = run.prop_list.find(hammer.hammerTarget);
    if (hammer.hammerTarget != 0 && !box) turnBack(hammer);

    hammer.rotation += 40;
    hammer.pos = hammer.hammerOrigin + ((box ? box->pos : run.player.pos) - hammer.hammerOrigin) * hammer.hammerT;
    // A box 400 away gives 50 / 400 = 0.125 a frame, so a leg takes eight calls. The minimum lead
    // keeps the distance above zero.
    hammer.hammerT += kHammerSpeed / hammer.hammerDist;
    if (hammer.hammerT < 1) return false;

    if (box) {
        smashBox(run, *box, Breaker::Hammer);
        turnBack(hammer);
        return false;
    }
    run.thrown.cHammer.reset();
    run.play("catch");
    return true;
}

}  // namespace pomvale::sim
