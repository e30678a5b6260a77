/*
 * Plays a frame as one pass of the rules, or eleven while the runner dashes, after the animations
 * have moved on. A pass moves the runner first, then clears what is out of view, then moves the
 * ball and checks markers, score and thrown things. It stops early on a pause, a won level or a
 * hammer that ends it. Cooldowns counted in a pass therefore run down faster in a dash.
 */
#include "rules/sim/solo/loop.h"

#include "rules/numbers.h"
#include "rules/sim/core/motion.h"
#include "rules/sim/solo/life_cycle.h"
#include "rules/sim/solo/run.h"
#include "rules/sim/solo/runner_step.h"

namespace pomvale::sim {
namespace {

/// A dashing frame plays this many passes more.
constexpr int kExtraPasses = 10;
/// In a level, which can be panned backward, props this far beyond the view are dropped too.
constexpr double kLevelLookAhead = 600;
constexpr double kCoinMissedBy = 50;
/// A runner lower than this has not taken the easy way.
constexpr double kEasyWayHeight = 330;

/// The animations, some of which time the rules. A pause holds only the runner's own.
void animate(Run& run) {
    animateWorld(run);
    animateThrowArm(run);
    for (Pickup& pickup : run.coinlist) pickup.collected.advance();
    run.spcharge.advance();
    run.wings.flap.advance();
    // The runner's pose stands still in a pause, and with it the ball kick that is timed by its
    // frames.
    if (run.game_paused) return;
    animatePose(run.player);
    followBallKick(run);
    if (run.pet) run.pet->bark.advance();
}

void winLevel(Run& run) {
    run.standing = true;
    run.player.show(Pose::Win);
    run.play("winlevelsound");
    run.emit(event::LevelWon{});
}

void upkeep(Run& run) {
    run.log.position(run.now, run.player);
    watchTrollBox(run);

    const Camera& camera = run.camera;
    run.prop_list.removeIf([&](const Prop& prop) {
        return camera.hasPassed(prop.pos.x) ||
               (run.level && prop.pos.x - camera.viewX() > kViewWidth + kLevelLookAhead);
    });
    std::erase_if(run.coinlist, [&](const Pickup& pickup) { return camera.hasPassed(pickup.pos.x); });

    if (run.setup.daily != Daily::CollectEveryCoin) return;
    for (const Pickup& pickup : run.coinlist) {
        const bool waiting = pickup.kind == Pickup::Kind::Coin && !pickup.collected.played();
        // Several coins may qualify in one pass, but `failp` lets only the first start the
        // sequence.
        if (waiting && pickup.pos.x < run.player.pos.x - kCoinMissedBy) chal_coinMissed(run, pickup.pos);
    }
}

void watchEasyWay(Run& run) {
    if (!run.ach_easy_data) return;
    const double across = run.player.pos.x - *run.ach_easy_data;
    const double width = groupWidth(entity_cont[kEasyWayGroup]);
    if (across <= 0 || across >= width) return;
    // Dipping below the height once forfeits this try, since the start mark is gone.
    if (run.player.pos.y > kEasyWayHeight) return run.ach_easy_data.reset();
    // The award waits for the last 18 units of the group, so the runner must have stayed high
    // until there.
    if (across > width - 18) run.award("theeasyway");
}

void checkScore(Run& run) {
    if (run.score.intact()) return;
    // A score above its honest count is wiped along with the view's position, while one below is
    // put back to the honest count.
    if (run.score > run.score.honest()) {
        run.score = 0;
        run.camera.x = 0;
        run.emit(event::Cheated{"Hacked highscore"});
    } else {
        run.score = run.score.honest();
        run.emit(event::Cheated{"Hacked singleplayer-score"});
    }
}

/// Returns whether the pass ran to its end.
bool pass(Run& run) {
    if (run.game_paused) return false;
    if (run.football.lastballsound > 0) --run.football.lastballsound;
    // Set in each pass, so nothing that follows the map speed moves on after a death.
    if (run.player.dead) run.camera.mapspeed = 0;

    if (run.skipbooststate == SkipBoost::Dashing) {
        skipBoostPass(run);
    } else if (run.standing) {
        if (run.player.pose != Pose::Win) run.player.show(Pose::Stand);
    } else if (runnerStep(run)) {
        winLevel(run);
        return false;
    }

    if (!run.player.dead) upkeep(run);
    stepBall(run);
    passMarkers(run);
    watchEasyWay(run);
    run.shake.jolt(run.camera, run.random);
    checkScore(run);
    if (flyHammer(run)) return false;
    flyNinjastars(run);
    if (run.football.ballkickcooldown > 0) --run.football.ballkickcooldown;
    return true;
}

}  // namespace

void loop(Run& run) {
    animate(run);
    // The state is read after the first pass, so a dash that starts in it gets its extra passes in
    // the same frame.
    if (!pass(run) || run.skipbooststate != SkipBoost::Dashing) return;
    for (int extra = 0; extra < kExtraPasses; ++extra) pass(run);
}

int earnedXp(const Run& run) {
    // A score of 1240 gives 24.8, rounded to 25, plus the extra XP.
    return toInt(roundHalfUp(run.score / 50.0)) + run.feats.xtra_xp;
}

}  // namespace pomvale::sim
