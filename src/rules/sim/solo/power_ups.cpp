#include "rules/sim/solo/power_ups.h"

#include "rules/sim/core/motion.h"
#include "rules/sim/solo/run.h"
#include "rules/sim/solo/runner_step.h"

namespace pomvale::sim {
namespace {

using namespace std::chrono_literals;

constexpr Millis kInvincibleFor = 1000ms;
constexpr Millis kChargeTime = 520ms;
constexpr Millis kDashTime = 1800ms;
/// No group is laid out for this long before and after the end of a dash, so that it ends on open ground.
constexpr Millis kClearStretch = 500ms;

void invi_end(Run& run) {
    run.player.is_invi = false;
    run.play("shield_end");
}

void propSpawnPause(Run& run) {
    run.spawner.propSpawnEnabled = false;
}

void propSpawnReEnable(Run& run) {
    run.spawner.propSpawnEnabled = true;
}

void skipboostOver(Run& run) {
    run.skipbooststate = SkipBoost::Idle;
    run.player.show(Pose::Run, Hitbox::Run);
    after(run, kClearStretch, propSpawnReEnable);
}

void skipboostCharged(Run& run) {
    if (run.player.dead) {
        run.skipbooststate = SkipBoost::Idle;
        return;
    }
    run.skipbooststate = SkipBoost::Dashing;
    run.dashStageX = run.camera.onStage(run.player.pos).x;
    run.play("skipboostsound");
    run.player.show(Pose::SkipBoost);
    addEffect(run, EffectKind::SkipBoostExplosion, run.player.pos);
    after(run, kDashTime - kClearStretch, propSpawnPause);
    after(run, kDashTime, skipboostOver);
}

}  // namespace

void powerBoost(Run& run) {
    startBoost(run.player);
    run.play("rocket_sound");
}

void invincible(Run& run) {
    run.player.is_invi = true;
    run.play("invi_sound");
    after(run, kInvincibleFor, invi_end);
}

void shockwave(Run& run) {
    run.shake.start(28, 0.88);
    addEffect(run, EffectKind::Shockwave, run.player.pos);
    run.play("shockwave");
}

void skipboost(Run& run) {
    run.skipbooststate = SkipBoost::Charging;
    run.play("skipboostchargesound");
    run.spcharge.play();
    after(run, kChargeTime, skipboostCharged);
}

void skipBoostPass(Run& run) {
    run.player.pos.x += run.camera.mapspeed;
    // The view is set anew, as hundreds of jolts in a row would add up and carry the runner out of it.
    run.camera.x = run.dashStageX - run.player.pos.x;
    run.camera.follow(run.player.pos.y);
    calcPropSpawn(run, run.camera.x);
    writeScore(run);
    run.shake.start(15, 0.8);

    run.player.hitbox = Hitbox::Smash;
    run.prop_list.forEach([&](const Prop& prop) {
        if (!prop.bounds().meets(run.player.zone())) return;
        const bool heard = run.random.next() > 0.6;
        smashBox(run, prop, Breaker::Ninjakick, heard ? 0.3 : 0);
    });
}

}  // namespace pomvale::sim
