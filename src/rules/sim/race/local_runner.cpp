/*
 * Turns keys and frames into the motion of the player's own runner in a race. Keys set held inputs
 * or act at once, and `stepLocalRunner` then applies the held ones. What rivals should see is
 * pushed to `race.reports`, while sounds and notices go to `race.events`. Effects that end later
 * are stored as deadlines on the race, which `advanceClock` checks, so the clock must be told
 * before the keys and frames of that moment.
 */
#include "rules/sim/race/local_runner.h"

#include <utility>

#include "rules/numbers.h"
#include "rules/sim/core/motion.h"
#include "rules/sim/core/poses.h"
#include "rules/sim/race/race.h"

namespace pomvale::sim {
namespace {

constexpr double kSpeedGrowth = 0.001;
constexpr double kGlassBrake = 1;
// Applied per sub-step, not per frame: the 1 that a pane adds is down to about 0.1 after 20
// sub-steps.
constexpr double kGlassBrakeDecay = 0.89;
constexpr int kFramesPerPositionReport = 70;
constexpr Millis kInvincibleFor{1000};
constexpr Millis kSliceDelay{10};
constexpr Millis kShowStatsDelay{2000};

// The ragdoll is marked with the runner's own id because `advanceClock` looks it up by that owner
// when the slice of a saw death falls due. `race.score` must already be this frame's, as it goes
// into the report.
void die(Race& race, Vec speed, Prop killer) {
    Runner& player = race.player;
    strikeDown(race, player, jointsOf(player.pose), speed, killer.pos.y).owner = race.mp_id;
    race.reports.push_back(report::Die{race.score, player.pos, speed});
    race.emit(event::Died{});
    race.showStatsAt = race.now + kShowStatsDelay;
    if (killer.is(PropKind::Saw)) race.sliceAt = race.now + kSliceDelay;
}

// Passes what `moveAndCollide` meets on to the race. It holds a reference, so it must not outlive
// the race; `stepLocalRunner` makes one for each frame.
class RaceContacts final : public Contacts {
public:
    explicit RaceContacts(Race& race) : race_(race) {}

    void crash(Prop prop, Vec speed) override { die(race_, speed, prop); }
    void glass(Prop pane) override {
        breakGlass(race_, pane);
        race_.mapspeed_glassimpact += kGlassBrake;
    }
    void subStep() override { race_.mapspeed_glassimpact *= kGlassBrakeDecay; }

private:
    Race& race_;
};

void jump(Race& race) {
    Runner& player = race.player;
    if (player.jumprestricted) return;
    startJump(player);
    race.play("jumpsound");
    race.reports.push_back(report::Jump{player.pos});
    if (player.pos.y < kBoxJumpLine) boxjumped(race, race.feats, player.pos);
}

void ninjaKick(Race& race) {
    Runner& player = race.player;
    if (!race.gear.ninj_av || !canNinjaKick(player)) return;
    if (doNinjaKick(race, player)) boxKicked(race, race.feats, player.pos);
    // The kick is spent whether or not it broke a box.
    player.can_ninjakick = player.ninjakick_lock = false;
    race.reports.push_back(report::NinjaKick{player.pos});
}

void powerBoost(Race& race) {
    // The exchange reads and clears the charge in one go, so a second press finds nothing and
    // reports nothing.
    if (!std::exchange(race.gear.pb_av, false)) return;
    startBoost(race.player);
    race.play("rocket_sound");
    race.reports.push_back(report::PowerBoost{true});
}

void invincible(Race& race) {
    if (!std::exchange(race.gear.invi_av, false)) return;
    race.player.is_invi = true;
    race.play("invi_sound");
    // With the key at 5000 ms, the effect ends at the first clock update at or after 6000.
    race.inviEndsAt = race.now + kInvincibleFor;
    race.reports.push_back(report::Invincible{true});
}

void shockwave(Race& race) {
    // Copied before the charge is cleared, so that both checks below see it as it was at the key
    // press. A copy that is not intact ends in the `Cheated` event, with neither wave nor report.
    const Guarded<bool> armed = race.gear.sw_av;
    race.gear.sw_av = false;
    if (!armed.intact()) return race.emit(event::Cheated{"Hacked game variables"});
    if (!armed) return;
    addShockwave(race, race.player.pos);
    race.reports.push_back(report::Shockwave{race.player.pos});
}

void hold(Race& race, bool& input, bool held, Report report) {
    input = held;
    race.reports.push_back(report);
}

void pose(Race& race) {
    Runner& player = race.player;
    if (!player.is_boosting) return choosePose(player);
    boostStep(player);
    addBoostSmoke(race, player.pos);
    // `boostStep` may have ended the boost in this very frame. Asking again after it reports the
    // end once, since the next frame takes the early return.
    if (!player.is_boosting) race.reports.push_back(report::PowerBoost{false});
}

void fallAndLand(Race& race) {
    Runner& player = race.player;
    if (fall(player)) race.onGround = false;
    if (!touchGround(player)) return;
    // Standing on the ground touches it frame after frame, but the exchange lets only the first
    // touch after a fall be reported. `respawn` clears `onGround`, so a new round's first touch is
    // reported too.
    if (!std::exchange(race.onGround, true)) race.reports.push_back(report::Land{player.pos});
    race.feats.boxjump_combo = 0;
}

void reportPositionWhenDue(Race& race) {
    if (++race.updatePosTimer < kFramesPerPositionReport) return;
    race.updatePosTimer = 0;
    // Rounds to three decimals: 1.23456 becomes 1234.56, then 1235, and goes out as 1.235. The
    // position itself is not rounded here.
    const auto thousandths = [](double value) { return roundHalfUp(value * 1000) / 1000; };
    race.reports.push_back(
        report::Position{race.player.pos, thousandths(race.camera.mapspeed), thousandths(race.player.moveX)});
}

}  // namespace

void keydown(Race& race, Control key) {
    Runner& player = race.player;
    if (race.standing || player.dead) return;
    switch (key) {
        case Control::Jump: return jump(race);
        case Control::Special: return ninjaKick(race);
        case Control::Slide:
            // A slide cannot begin during a jump, yet its release in `keyup` is taken at any time,
            // so a slide never stays held for having left the ground.
            if (!player.is_jumping) hold(race, player.is_crouching, true, report::Crouch{true});
            return;
        case Control::Right: return hold(race, player.is_right, true, report::Move{1});
        case Control::Left: return hold(race, player.is_left, true, report::Move{-1});
        case Control::PowerBoost: return powerBoost(race);
        case Control::Invincible: return invincible(race);
        case Control::Shockwave: return shockwave(race);
        default: return;
    }
}

void keyup(Race& race, Control key) {
    Runner& player = race.player;
    if (race.standing || player.dead) return;
    switch (key) {
        case Control::Jump: return hold(race, player.do_jumping, false, report::JumpStop{});
        case Control::Slide: return hold(race, player.is_crouching, false, report::Crouch{false});
        case Control::Right: return hold(race, player.is_right, false, report::Move{0});
        case Control::Left: return hold(race, player.is_left, false, report::Move{0});
        default: return;
    }
}

// The order matters: held inputs and pose set the motion, `advance` applies it with the scroll,
// and the contacts and the fall then correct the position. If a contact kills the runner, the rest
// of the frame still runs, and `loop` stops the scroll afterwards.
void stepLocalRunner(Race& race) {
    Runner& player = race.player;
    const Vec before = player.pos;
    holdJump(player, race.gear);
    steer(player, race.gear);
    pose(race);
    advance(player, race.camera, race.gear, race.mapspeed_glassimpact);
    // Before the contacts, so that a death reports the score that stays on the screen.
    race.score = toInt(roundHalfUp(race.camera.viewX() / 10));

    RaceContacts contacts(race);
    moveAndCollide(player, race.prop_list, contacts);
    fallAndLand(race);
    // Taken from the position at the start of the frame, so it covers drift, contacts and fall
    // together.
    player.speed = player.pos - before;

    calcPropSpawn(race, race.course);
    race.camera.mapspeed += kSpeedGrowth;
    reportPositionWhenDue(race);
    race.camera.follow(player.pos.y);
}

void invi_end(Race& race) {
    race.player.is_invi = false;
    race.play("shield_end");
    race.reports.push_back(report::Invincible{false});
}

}  // namespace pomvale::sim
