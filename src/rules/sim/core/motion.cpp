/*
 * Moves one runner through a frame and finds what it touches, keeping the state in Runner and
 * Camera and leaving the consequences to Contacts. Upward speed and gravity are kept apart:
 * holdJump and boostStep feed jumpval, moveAndCollide spends it, and fall adds a drop that grows
 * with time. Landing clears both, whether the footing is a box or the floor. The landed flag set
 * late in one frame is read by boostStep in the next.
 */
#include "rules/sim/core/motion.h"

namespace pomvale::sim {
namespace {

constexpr int kSubSteps = 5;
// Applied in each sub-step, so a whole frame keeps 0.99^5, about 95 percent, of the upward speed.
constexpr double kJumpDecay = 0.99;

/// The runner's band, from the view's left edge.
constexpr double kMinOffset = 80;
constexpr double kMaxOffset = 310;
/// Leaning on the band's right edge speeds the world up.
constexpr double kEdgeSpeedUp = 0.0045;
constexpr double kTrimStep = 0.02;

constexpr double kGlassPushBack = 3 / 2.2;
constexpr double kSawToss = 25;

// The shoes' share of the speed is counted apart in shoesspeed. Once that share reaches its limit,
// mapspeed stops following, so the shoes cannot change the world's speed without bound.
void trimSpeed(Camera& camera, double step) {
    camera.shoesspeed += step;
    if (std::abs(camera.shoesspeed) < kMaxShoesSpeed) camera.mapspeed += step;
    camera.shoesspeed = std::clamp(camera.shoesspeed, -kMaxShoesSpeed, kMaxShoesSpeed);
}

void land(Runner& runner, double y) {
    runner.pos.y = y;
    runner.time = 0;
    runner.jumpval = 0;
    runner.is_running = true;
    runner.is_jumping = false;
    runner.jumprestricted = false;
    runner.landed = true;
}

/// Whether the runner has hit a box anywhere but on its top.
bool crashesInto(const Runner& runner, const Prop& box) {
    if (!runner.zone().meets(box.deathbox())) return false;
    const Vec off = runner.pos - box.pos;
    // A lone box is hit from the side when the runner's centre is more than 18 units off; a joined
    // side moves that limit to 20. With overlapping zones and the runner 19 to the left and 30
    // above, a lone box crashes it, while one with gotbox_left does not.
    const bool fromSide = off.x < -kBoxSize / 2 + (box.gotbox_left ? 0 : 2) ||  //
                          off.x > kBoxSize / 2 - (box.gotbox_right ? 0 : 2);
    const bool onSeam = off.y < 0 && ((box.gotbox_right && off.x > 0) || (box.gotbox_left && off.x < 0));
    return (fromSide || off.y > -10) && !onSeam;
}

void meetProps(Runner& runner, PropList& props, Contacts& contacts) {
    std::optional<double> footing;
    props.forEach([&](Prop& prop) {
        if (runner.dead || !runner.zone().meets(prop.hitbox())) return;
        switch (prop.prop_type) {
            case PropKind::Box:
                if (crashesInto(runner, prop)) return contacts.crash(prop, runner.speed);
                footing = prop.pos.y;
                break;
            case PropKind::Glass:
                runner.moveX -= kGlassPushBack;
                contacts.glass(prop);
                break;
            case PropKind::Saw: contacts.crash(prop, runner.speed - Vec{0, kSawToss}); break;
            default: contacts.booster(prop); break;
        }
    });
    // Landing waits for the end of the loop, because moving the runner earlier would shift its
    // zone for the props still to be tested. With several boxes underfoot, the last one visited
    // sets the height.
    if (footing) land(runner, *footing - kStandingHeight);
}

}  // namespace

void startJump(Runner& runner) {
    runner.do_jumping = true;
    runner.jumpval += kJumpImpulse;
    runner.jumprestricted = true;
}

void startBoost(Runner& runner) {
    runner.is_boosting = true;
    runner.boostval += kBoostPower;
    runner.jumprestricted = true;
}

void releaseInputs(Runner& runner) {
    runner.do_jumping = runner.is_crouching = runner.is_right = runner.is_left = false;
}

bool canNinjaKick(const Runner& runner) {
    return runner.is_jumping && runner.can_ninjakick && runner.ninjakick_lock && !runner.dead;
}

bool advancePose(Figure& figure) {
    // The count comes first in the condition so that it advances in the other poses too.
    const bool kickOver = ++figure.poseFrame >= kKickEndFrame && figure.pose == Pose::NinjaKick;
    if (kickOver) figure.show(Pose::Run);
    return kickOver;
}

void animatePose(Runner& runner) {
    if (advancePose(runner)) runner.can_ninjakick = true;
}

void holdJump(Runner& runner, const Shoes& shoes) {
    if (!runner.do_jumping) {
        runner.timer1 = 3;
        runner.clipout1 = false;
        return;
    }
    runner.is_running = false;
    runner.is_jumping = true;
    // The latch stops a jump that has reached its cap from pushing again once jumpval decays below
    // it. Letting go of the jump resets it.
    if (runner.clipout1 || runner.jumpval >= holdCap(shoes)) {
        runner.clipout1 = true;
        return;
    }
    // Release leaves timer1 at 3, so a new press pushes at once and then in every third frame.
    if (runner.timer1 > 2) {
        runner.jumpval += holdPush(shoes);
        runner.timer1 = 0;
    }
    ++runner.timer1;
}

void steer(Runner& runner, const Shoes& shoes) {
    if (runner.is_right) runner.moveX += steerPush(shoes);
    if (runner.is_left) runner.moveX -= steerPush(shoes);
    // Friction bounds the drift: with the plain push of 0.35, moveX levels off near 5.48.
    runner.moveX *= kSteerFriction;
}

void boostStep(Runner& runner) {
    runner.show(Pose::Boost, Hitbox::Jump);
    runner.jumpval += runner.boostval;
    runner.boostval *= kBoostDown;
    // A jump held through the landing still counts as jumping, so the landing itself has to end the boost.
    if (runner.speed.y > 0 && (!runner.is_jumping || runner.landed)) {
        runner.is_boosting = false;
        runner.jumprestricted = false;
    }
}

void choosePose(Runner& runner, Pose running) {
    if (!runner.can_ninjakick) return runner.show(Pose::NinjaKick);
    if (runner.is_jumping) return runner.show(Pose::Jump, Hitbox::Jump);
    if (runner.is_crouching) return runner.show(Pose::Crouch, Hitbox::Crouch);
    if (runner.is_running) return runner.show(running, Hitbox::Run);
    runner.show(Pose::Stand, Hitbox::Stand);
}

void advance(Runner& runner, Camera& camera, const Shoes& shoes, double brake) {
    camera.x -= camera.mapspeed - brake;
    if (!runner.dead) runner.pos.x += camera.mapspeed + runner.moveX;
    if (runner.pos.x < camera.viewX() + kMinOffset) {
        runner.pos.x = camera.viewX() + kMinOffset;
        if (shoes.runnershoes_av) trimSpeed(camera, -kTrimStep);
    }
    if (runner.pos.x > camera.viewX() + kMaxOffset) {
        runner.pos.x = camera.viewX() + kMaxOffset;
        camera.mapspeed += kEdgeSpeedUp;
        if (shoes.runnershoes_av) trimSpeed(camera, kTrimStep);
    }
}

void moveAndCollide(Runner& runner, PropList& props, Contacts& contacts) {
    runner.landed = false;
    for (int step = 0; step < kSubSteps; ++step) {
        if (!runner.dead) runner.pos.y -= runner.jumpval / kSubSteps;
        runner.jumpval *= kJumpDecay;
        contacts.subStep();
        // An invincible runner skips boxes as footing too, not just as obstacles.
        if (!runner.is_invi) meetProps(runner, props, contacts);
    }
}

bool fall(Runner& runner) {
    // A runner on top of a box is above this line, so it sinks 0.75 units in the first frame after
    // landing and has to meet the box again to be set back up.
    if (runner.pos.y >= kGroundLine) return false;
    runner.time += kTimeUp;
    runner.pos.y += kGravity * runner.time;
    return true;
}

bool touchGround(Runner& runner) {
    if (runner.pos.y <= kGroundLine) return false;
    // At 352 the runner lies half a unit past the line, so fall leaves it alone and this test
    // passes again in the next frame. Landing on a box does not renew ninjakick_lock.
    land(runner, kGroundY);
    runner.can_ninjakick = true;
    runner.ninjakick_lock = true;
    return true;
}

}  // namespace pomvale::sim
