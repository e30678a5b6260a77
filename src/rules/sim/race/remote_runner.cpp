/*
 * Keeps a rival's runner going on this side of the match. A report enters through `applyReport`,
 * which finds the sender and lets `Replay` turn it into a pose, a place and the values in
 * `mpactions`. `stepRemoteRunner` then lives off those values frame by frame until the next report
 * corrects them. Numbers taken from a report are clamped before they reach the runner or its
 * ragdoll.
 */
#include "rules/sim/race/remote_runner.h"

#include "rules/sim/core/motion.h"
#include "rules/sim/core/poses.h"
#include "rules/sim/race/race.h"

namespace pomvale::sim {
namespace {

constexpr double kJumpLose = 0.95;
constexpr double kJumperTimeUp = 0.2;

// A report may hold any numbers. These bounds lie far beyond an honest run, and keep the world's sums finite.
constexpr double kFarthest = 1e7;
// Heights grow downwards, so the highest allowed place is the most negative one.
constexpr double kHighest = -1e4;
constexpr double kFastest = 500;

Vec sanePlace(Vec pos) {
    return {std::clamp(pos.x, 0.0, kFarthest), std::clamp(pos.y, kHighest, kFloorTop)};
}

double saneSpeed(double speed) {
    return std::clamp(speed, -kFastest, kFastest);
}

/// What each report does to its sender's runner.
struct Replay {
    Race& race;
    RemoteRunner& runner;
    RemoteRunner::Actions& actions = runner.mpactions;

    // The reported place goes unused: the jump starts from wherever the replay has the runner.
    void operator()(report::Jump) const {
        actions.jumping = true;
        // The impulse adds to what is left of an earlier jump. The clamp covers the sum, so a
        // string of jump reports cannot build up more than `kFastest`.
        actions.jumpval = saneSpeed(actions.jumpval + kJumpImpulse);
        runner.show(Pose::Jump, Hitbox::Jump);
    }
    void operator()(report::JumpStop) const { actions.jumping = false; }
    void operator()(report::Land land) const {
        runner.pos = sanePlace(land.pos);
        runner.show(Pose::Run, Hitbox::Run);
    }
    void operator()(report::NinjaKick kick) const {
        runner.pos = sanePlace(kick.pos);
        doNinjaKick(race, runner);
    }
    void operator()(report::Crouch crouch) const {
        if (crouch.crouching) return runner.show(Pose::Crouch, Hitbox::Crouch);
        runner.show(Pose::Run, Hitbox::Run);
    }
    // Steering scales with this number, so a direction of 5 must count as 1.
    void operator()(report::Move move) const { actions.move = std::clamp(move.direction, -1, 1); }
    void operator()(report::PowerBoost boost) const {
        actions.powerboosting = boost.on;
        runner.show(boost.on ? Pose::Boost : Pose::Run);
        if (!boost.on) return;
        actions.boostval = kBoostPower;
        race.play("rocket_sound");
    }
    void operator()(report::Invincible shield) const {
        runner.is_invi = shield.on;
        if (shield.on) race.play("invi_sound");
    }
    void operator()(report::Shockwave wave) const {
        runner.pos = sanePlace(wave.pos);
        // The wave is a rival's, so what it does must not earn this player awards.
        addShockwave(race, runner.pos).earnsAwards = false;
    }
    void operator()(report::Position position) const {
        runner.pos = sanePlace(position.pos);
        actions.mapspeed = saneSpeed(position.mapspeed);
        actions.moveX = saneSpeed(position.moveX);
    }
    void operator()(report::Die death) const {
        // Has to come before the camera looks for another rival: `specateRandomPlayer` picks one
        // that still runs, and must not pick this one again.
        runner.dead = true;
        const Vec speed{saneSpeed(death.speed.x), saneSpeed(death.speed.y)};
        Ragdoll& rag = addRagdoll(race, sanePlace(death.pos), jointsOf(runner.pose), speed);
        rag.owner = runner.mp_id;
        rag.earnsAwards = false;
        if (race.spectating && race.spectating->mp_id == runner.mp_id) specateRandomPlayer(race);
    }
};

// Ends fall and jump together. A `time` left over from the last fall would make the next one start
// at its speed.
void land(RemoteRunner& runner, double y) {
    runner.pos.y = y;
    runner.mpactions.time = 0;
    runner.mpactions.jumpval = 0;
    runner.mpactions.jumping = false;
}

// A box never stops or hurts a rival: touching it from whichever side puts the runner on top. The
// footing is applied after the walk, so that every prop is tested against the same place; of
// several boxes the last one visited counts.
void meetProps(Race& race, RemoteRunner& runner) {
    std::optional<double> footing;
    race.prop_list.forEach([&](const Prop& prop) {
        if (!runner.zone().meets(prop.hitbox())) return;
        if (prop.is(PropKind::Box)) footing = prop.pos.y;
        if (prop.is(PropKind::Glass)) breakGlass(race, prop);
    });
    if (footing) land(runner, *footing - kStandingHeight);
}

}  // namespace

// Growing `players` can move its elements, so pointers from `returnPlayer` do not outlive this
// call.
void spawnPlayer(Race& race, unsigned mp_id, double x, std::string_view shoes) {
    RemoteRunner& runner = race.players.emplace_back();
    runner.mp_id = mp_id;
    runner.spawnX = x;
    runner.shoes.jumpershoes_av = shoes == "jumpershoes" || shoes == "diamondshoes";
    runner.shoes.swiftshoes_av = shoes == "swiftshoes" || shoes == "diamondshoes";
    respawnPlayer(runner);
}

void respawnPlayer(RemoteRunner& runner) {
    // Assigns the `Figure` part alone, which leaves id, start place and shoes as they were.
    static_cast<Figure&>(runner) = {.pos = {runner.spawnX, kGroundY}};
    runner.mpactions = {};
}

// The pointer holds until a rival is added or removed.
RemoteRunner* returnPlayer(Race& race, unsigned mp_id) {
    const auto found = std::ranges::find(race.players, mp_id, &RemoteRunner::mp_id);
    return found == race.players.end() ? nullptr : &*found;
}

void removePlayer(Race& race, unsigned mp_id) {
    std::erase_if(race.players, [&](const RemoteRunner& runner) { return runner.mp_id == mp_id; });
}

bool applyReport(Race& race, unsigned mp_id, const Report& report) {
    RemoteRunner* runner = returnPlayer(race, mp_id);
    // Reports of a dead rival are dropped until its respawn, so a repeated death leaves no second
    // ragdoll.
    if (!runner || runner->dead) return false;
    std::visit(Replay{race, *runner}, report);
    return true;
}

void stepRemoteRunner(Race& race, RemoteRunner& runner) {
    RemoteRunner::Actions& actions = runner.mpactions;
    // Half the push on every frame stands in for a whole one on every third.
    if (actions.jumping && actions.jumpval < holdCap(runner.shoes)) actions.jumpval += holdPush(runner.shoes) / 2;
    actions.moveX = (actions.moveX + steerPush(runner.shoes) * actions.move) * kSteerFriction;
    if (actions.powerboosting) {
        // A boost replaces a held jump: from the next frame on, the hold push above no longer adds
        // to it.
        actions.jumping = false;
        runner.show(Pose::Boost, Hitbox::Jump);
        actions.jumpval += actions.boostval;
        actions.boostval *= kBoostDown;
        addBoostSmoke(race, runner.pos);
    }

    // `jumpval` points up while y grows downwards, hence the minus sign. It then loses a twentieth
    // per frame: 10, 9.5, 9.025.
    runner.pos += {actions.mapspeed + actions.moveX, -actions.jumpval};
    actions.jumpval *= kJumpLose;
    // While invincible, a rival passes through boxes and glass alike.
    if (!runner.is_invi) meetProps(race, runner);
    if (runner.pos.y < kGroundLine) {
        // Comes after the props, so a runner just set on a box falls from `time` 0 again. In
        // jumper shoes it sinks by 0.2 * `kGravity` in that frame.
        actions.time += runner.shoes.jumpershoes_av ? kJumperTimeUp : kTimeUp;
        runner.pos.y += kGravity * actions.time;
    }
    if (runner.pos.y > kGroundLine) land(runner, kGroundY);
}

}  // namespace pomvale::sim
