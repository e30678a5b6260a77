/*
 * Sets up a run, starts it over, pauses it and stages the end of a life after a missed coin.
 * Endless runs get markers, ball and props laid out anew, while a level leaves its props to the
 * level code. Delayed steps go through timers, so a new life has to cancel what the old one still
 * has waiting.
 */
#include "rules/sim/solo/life_cycle.h"

#include "rules/sim/solo/controls.h"
#include "rules/sim/solo/death.h"
#include "rules/sim/solo/run.h"

namespace pomvale::sim {
namespace {

using namespace std::chrono_literals;

/// The dog and the golden skates join in this long after the run screen opens.
constexpr Millis kLateSetUp = 100ms;

void modifyMapspeed(Run& run) {
    run.mapspeed_up *= 10;
}

void clearStage(Run& run) {
    run.prop_list.clear();
    run.coinlist.clear();
    run.thrown.ninjastars.clear();
    run.ragdolls.clear();
    run.debrees = {};
    run.ctrollbox.reset();
    run.trollmiss = false;
    run.ach_easy_data.reset();
}

void layOutEndlessWorld(Run& run) {
    initHighscores(run);
    resetBall(run);
    precalcPropSpawn(run);
}

void deleteFailpointer(Run& run) {
    run.failp = false;
}

// The game was paused by `chal_coinMissed`, so this toggle resumes it, with the saw now just
// ahead. `failp` stays up for one more second.
void kill(Run& run) {
    togglePause(run);
    after(run, 1000ms, deleteFailpointer);
}

void aboutToKill(Run& run) {
    const Vec pos = run.player.pos + Vec{55, 0};
    run.prop_list.add(PropKind::Saw, pos);
    addEffect(run, EffectKind::Pew, pos);
    after(run, 800ms, kill);
}

}  // namespace

Run::Run(RunSetup runSetup, Random chance, Millis time) : World(chance), setup(std::move(runSetup)) {
    now = time;
    log.restart(now);
    loadGun(*this);
    // A level skips the arming, the late timers and the endless layout.
    if (setup.level) {
        level.emplace();
        return;
    }
    if (setup.startArmed) armed = setup.owned;
    if (can().doge) after(*this, kLateSetUp, spawnDoge);
    if (can().fastGrowth) after(*this, kLateSetUp, modifyMapspeed);
    layOutEndlessWorld(*this);
}

void respawn(Run& run) {
    // Results still due from the last death would otherwise appear in the new life.
    cancel(run, showstats);
    run.resultsPending = false;
    clearStage(run);

    run.camera = {};
    run.spawner.ent_dist_diff = kStartSpacing;
    run.spawner.lastentgroup_x = 0;
    run.spawner.placed.clear();
    run.player.dead = false;
    run.player.pos = kRunnerStart;
    run.player.show(Pose::Stand);
    run.feats.xtra_xp = 0;
    run.feats.boxes_kicked = 0;
    run.jumps = 0;
    run.booked = {};

    // A retried level keeps its gear, coins and stars, and does not count as another play.
    if (!run.level) {
        run.armed = run.setup.owned;
        run.used2ndChance = false;
        run.collected_coins = 0;
        run.thrown.ninjastar_num = kNinjastarsPerRun;
        layOutEndlessWorld(run);
        ++run.cgame_plays;
    }
    resetPet(run);
    loadGun(run);
    run.log.respawn(run.now);
    run.emit(event::Respawned{});
}

void togglePause(Run& run, bool withScreen) {
    if (run.player.dead) return;
    run.game_paused = !run.game_paused;
    run.paused_screen = withScreen && run.game_paused;
    releaseControls(run);
    // The score reads 0 during a pause: 320 is saved, shown as 0, and put back on resuming. It
    // must be saved before it is cleared.
    if (run.game_paused) run.scoreBeforePause = run.score;
    run.score = run.game_paused ? 0 : run.scoreBeforePause;
}

void chal_coinMissed(Run& run, Vec coin) {
    // One miss at a time: later coins are ignored until the whole chain of timers is over.
    if (run.failp) return;
    run.failp = true;
    togglePause(run);
    run.play("locksound");
    addEffect(run, EffectKind::FailPointer, coin);
    after(run, 1000ms, aboutToKill);
}

}  // namespace pomvale::sim
