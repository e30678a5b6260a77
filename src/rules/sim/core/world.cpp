/*
 * Changes the shared `World` for the events that a run can cause: a pane or box breaks, a kick
 * lands, a runner dies. Each of these leaves its sound in `world.events` and its debris, blood or
 * ragdoll in the world's lists.
 */
#include "rules/sim/core/world.h"

#include "rules/sim/core/sounds.h"

namespace pomvale::sim {
namespace {

constexpr Millis kGlassSilence{500};
constexpr double kKickReach = 110;
/// How far above and below a box's centre a kick still meets it.
constexpr double kKickSpan = kBoxSize / 2 + 10;

}  // namespace

void animateWorld(World& world) {
    ++world.frames;
    for (Prop& prop : world.prop_list) prop.boosted.advance();
    stepEffects(world);
    for (Ragdoll& rag : world.ragdolls) stepRagdoll(world, rag);
}

// The sound comes back by the time of earlier breaks, and that is looked up only here. Breaks at
// 1000 and 1200 ms note 1500 and 1700; the first is heard, the second is not. A break at 1500 is
// heard again, and so is one at 1700.
void shatterPane(World& world, Prop pane, double volume) {
    // Every break brings the sound back in its own time, whether it was heard or not.
    if (std::erase_if(world.glassSoundReturns, [&](Millis due) { return due <= world.now; }) > 0) {
        world.canplayglasssound = true;
    }
    if (world.canplayglasssound) world.playOneOf(sounds::kGlassBreak, volume);
    world.canplayglasssound = false;
    world.glassSoundReturns.push_back(world.now + kGlassSilence);

    addGlassDebree(world, pane.pos);
    world.prop_list.remove(pane.id);
}

void smashBox(World& world, Prop box, Breaker kind, double volume) {
    addBoxDebree(world, box.pos, kind);
    world.prop_list.remove(box.id);
    if (volume > 0) world.playOneOf(sounds::kWoodBreak, volume);
}

// The box goes to `smashBox` as a copy, since that call removes the listed one.
bool doNinjaKick(World& world, Figure& kicker) {
    world.play("kick");
    kicker.show(Pose::NinjaKick);
    const Prop* box = world.prop_list.best(
        [&](const Prop& prop) {
            return prop.is(PropKind::Box) && getDist(prop.pos, kicker.pos) < kKickReach &&
                   std::abs(prop.pos.y - kicker.pos.y) < kKickSpan;
        },
        [&](const Prop& prop) { return std::abs(prop.pos.y - kicker.pos.y - 10); });
    if (!box) return false;
    smashBox(world, *box, Breaker::Ninjakick);
    return true;
}

Ragdoll& strikeDown(World& world, Figure& runner, const Joints& points, Vec speed, double hitY) {
    // The blood lies 12 right of the centre and halfway to the hit: for a runner at y 300 and a
    // hit at 260, at 280.
    addEffect(world, EffectKind::DeathBlood, {runner.pos.x + kRunnerWidth / 3, (runner.pos.y + hitY) / 2});
    world.playOneOf(sounds::kCrack);
    runner.dead = true;
    return addRagdoll(world, runner.pos, points, speed);
}

}  // namespace pomvale::sim
