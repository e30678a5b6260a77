/*
 * Takes a run from the runner's death to its results or to a second life. `die` books the totals,
 * leaves a ragdoll, stops the scroll and sets a timer for `showstats`. `resultsPending` links the
 * steps: it is set by a death and cleared once the results are announced. `preRevive` leads back
 * into the run through two timers.
 */
#include "rules/sim/solo/death.h"

#include <utility>

#include "rules/sim/core/poses.h"
#include "rules/sim/solo/run.h"

namespace pomvale::sim {
namespace {

using namespace std::chrono_literals;

constexpr Millis kResultsAfter = 1000ms;
/// The longest wait for the troller's room to own up to a death on its box.
constexpr Millis kTrollAnswerWithin = 3000ms;
// The blast starts 70 ms before the runner is back.
constexpr Millis kReviveBlastAfter = 730ms;
constexpr Millis kReviveAfter = 800ms;

void bookDeath(Run& run) {
    if (run.score < 200) run.award("noob");
    if (run.score > 3600) run.award("dev_pwned");
    if (run.score == 1337) run.award("l33t");

    // After a second chance, only what the second life added.
    const event::Totals now{run.score, run.jumps, run.feats.boxes_kicked};
    // Dying at 500 metres, then again at 800 after a revival, sends 500 and then 300.
    const event::Totals before = std::exchange(run.booked, now);
    run.emit(event::Totals{now.meters - before.meters, now.jumps - before.jumps, now.ninjakicks - before.ninjakicks});
}

void reviveExp(Run& run) {
    run.shake.start(30, 0.88);
    addEffect(run, EffectKind::ReviveBlast, run.player.pos);
    run.play("explode3", 0.76);
}

void revive(Run& run) {
    run.used2ndChance = true;
    run.game_paused = false;
    run.ragdolls.clear();
    run.player.dead = false;
    run.camera.mapspeed = run.prev_mapspeed;
    run.emit(event::Revived{});
}

}  // namespace

void die(Run& run, Vec speed, const Prop& killer) {
    run.game_paused = false;
    if (!run.level) bookDeath(run);

    Ragdoll& rag = strikeDown(run, run.player, jointsOf(run.player.pose), speed, killer.pos.y);
    if (killer.is(PropKind::Saw)) sliceAll(run, rag);
    // Kept for `revive`, which gives the scroll its old speed back.
    run.prev_mapspeed = std::exchange(run.camera.mapspeed, 0);
    run.emit(event::Died{});
    run.log.die(run.now, speed);

    // `judgeTrollBox` stands first so that it runs even when the troller is not connected.
    const bool awaitsTroller = judgeTrollBox(run) && run.trollConnected;
    run.resultsPending = true;
    after(run, awaitsTroller ? kTrollAnswerWithin : kResultsAfter, showstats);
}

void showstats(Run& run) {
    // `trollerLost` may call this before the timer rings. Cancelling the timer and clearing the
    // flag keep the results from being announced twice.
    cancel(run, showstats);
    if (std::exchange(run.resultsPending, false)) run.emit(event::ResultsDue{});
}

void holdResultsForTroller(Run& run) {
    // `resultsPending` stays set, so a later `showstats` still delivers.
    if (run.resultsPending) cancel(run, showstats);
}

void trollerLost(Run& run) {
    run.trollConnected = false;
    if (run.resultsPending && run.ctrollbox) showstats(run);
}

void preRevive(Run& run) {
    // The vector is the way to height 350: a ragdoll at y 200 gets 150 downwards.
    for (Ragdoll& rag : run.ragdolls) rag.revive({0, 350 - rag.pos.y});
    after(run, kReviveBlastAfter, reviveExp);
    after(run, kReviveAfter, revive);
}

}  // namespace pomvale::sim
