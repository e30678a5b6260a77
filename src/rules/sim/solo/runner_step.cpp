/*
 * Plays one frame of a solo run and returns true only when the runner has passed a level's finish
 * flag. The runner moves first, against the props, and then the pet, the props and the bullets.
 * The speed is then taken from the distance moved, and a dead runner ends the frame before the
 * pace, the score or the awards change. `SoloContacts` carries what the runner hits back into the
 * run.
 */
#include "rules/sim/solo/runner_step.h"

#include "rules/numbers.h"
#include "rules/sim/core/motion.h"
#include "rules/sim/solo/bullets.h"
#include "rules/sim/solo/controls.h"
#include "rules/sim/solo/death.h"
#include "rules/sim/solo/run.h"

namespace pomvale::sim {
namespace {

constexpr double kSpacingGrowth = 0.04;
constexpr double kBoosterLaunch = 45;
constexpr int kNoGrounderFrames = 225;
/// A shorter drop is not worth a thud.
constexpr double kAudibleFall = 4;

struct DistanceAward {
    int score;
    std::string_view id;
};
constexpr DistanceAward kDistanceAwards[] = {
    {1000, "little_run"}, {2000, "normal_run"}, {3000, "big_run"}, {4000, "insane_run"}};
/// An award is given only just past its score, so a dash can skip it.
constexpr int kAwardWindow = 15;

class SoloContacts final : public Contacts {
public:
    explicit SoloContacts(Run& run) : run_(run) {}

    void crash(Prop prop, Vec speed) override {
        if (prop.freeze) return breakFrozenProp(run_, prop, speed.x, true);
        die(run_, speed, prop);
    }

    void glass(Prop pane) override { breakGlass(run_, pane); }

    void booster(Prop& pad) override {
        // Once `boosted` counts as played, touching the pad again does nothing.
        if (pad.boosted.played()) return;
        pad.boosted.play();
        run_.player.time = 0;
        run_.player.jumpval = kBoosterLaunch;
        run_.player.is_jumping = true;
        run_.player.pos.y -= 12;
        run_.play("boostpad");
    }

private:
    Run& run_;
};

void pose(Run& run) {
    Runner& player = run.player;
    if (player.is_boosting) {
        boostStep(player);
        addBoostSmoke(run, player.pos);
    } else if (run.football.ballkicking && player.can_ninjakick) {
        player.show(Pose::BallKick);
    } else {
        choosePose(player, run.can().runningPose);
    }
}

void moveRunner(Run& run) {
    Runner& player = run.player;
    // Repeated each frame while the input is held, so a press in the air can take effect on
    // landing.
    if (run.slideHeld) slide_pressed(run);
    holdJump(player, run.can());
    steer(player, run.can());
    pose(run);
    advance(player, run.camera, run.can());
    liftByWings(run);

    // Read before the collision, which can land the runner and change its speed; the thud needs
    // the state from before.
    const bool falling = !player.landed && player.speed.y > kAudibleFall;
    SoloContacts contacts(run);
    moveAndCollide(player, run.prop_list, contacts);
    collectPickups(run);
    // A frame that neither falls nor touches the ground leaves both counters as they are, so they
    // count on after it.
    if (fall(player)) {
        ++run.nogrounder_timer;
        run.grounder_timer = 0;
    }
    if (touchGround(player)) {
        run.nogrounder_timer = 0;
        ++run.grounder_timer;
        run.feats.boxjump_combo = 0;
    }
    if (player.landed) run.neonjump = true;
    if (player.landed && falling && !player.dead) run.play("land", 0.6);
    if (run.nogrounder_timer > kNoGrounderFrames) run.award("nogrounder");
}

void moveWorld(Run& run) {
    handlePet(run);
    calcDynProps(run);
    calcPropSpawn(run, run.camera.x);
    computeShotgunBullets(run);
    computeDebree(run);
}

bool pastFinishFlag(const Run& run) {
    return run.level && run.player.pos.x > run.level->winflag + 20 && run.player.pos.y >= kGroundLine;
}

}  // namespace

bool runnerStep(Run& run) {
    ++run.ransteps;
    const Vec before = run.player.pos;
    moveRunner(run);
    moveWorld(run);
    // Measured after the runner and the world have both moved, so whatever shifted the runner
    // counts, not just its steering.
    run.player.speed = run.player.pos - before;
    if (run.player.dead) return false;

    run.spawner.ent_dist_diff += kSpacingGrowth;
    run.camera.mapspeed += run.mapspeed_up;
    writeScore(run);
    run.camera.follow(run.player.pos.y);
    pumpWhenDue(run);
    if (pastFinishFlag(run)) return true;

    for (const DistanceAward& award : kDistanceAwards) {
        // Both ends are open: the first award needs a score from 1001 to 1014.
        if (run.score > award.score && run.score < award.score + kAwardWindow) run.award(award.id);
    }
    pushBall(run);
    restWings(run.wings);
    return false;
}

void writeScore(Run& run) {
    run.score = toInt(roundHalfUp(run.camera.viewX() / 10));
}

}  // namespace pomvale::sim
