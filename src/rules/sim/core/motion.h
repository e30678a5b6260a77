#pragma once

#include "rules/sim/core/camera.h"
#include "rules/sim/core/props.h"
#include "rules/sim/core/runner.h"

// How a steered runner moves, in a solo run and in a race alike. A running frame calls, in this order: `holdJump`,
// `steer`, `boostStep` or `choosePose`, `advance`, `moveAndCollide`, `fall`, `touchGround`. Each game puts its own
// steps between them.
namespace pomvale::sim {

inline constexpr double kJumpPower = 18;
inline constexpr double kJumpImpulse = kJumpPower / 1.53;
inline constexpr double kBoostPower = 12;
inline constexpr double kBoostDown = 0.82;
inline constexpr double kSteerPush = 0.35;
inline constexpr double kSteerFriction = 0.94;
inline constexpr double kGravity = 5;
inline constexpr double kTimeUp = 0.15;
/// Above this line a runner is in the air, below it on the floor.
inline constexpr double kGroundLine = 351.5;
/// A jump that starts above this line is a box jump.
inline constexpr double kBoxJumpLine = 342;
/// From the centre of a box to that of a runner standing on it.
inline constexpr double kStandingHeight = (kBoxSize + kRunnerHeight) / 2;
/// The frame of the kick pose that ends it.
inline constexpr int kKickEndFrame = 12;

/// What a held jump adds to the upward speed at a time, and the speed at which it stops doing so.
constexpr double holdPush(const Shoes& shoes) {
    return kJumpPower / 4.5 * (shoes.jumpershoes_av ? 1.18 : 1);
}
constexpr double holdCap(const Shoes& shoes) {
    return shoes.jumpershoes_av ? 29 : 24;
}
constexpr double steerPush(const Shoes& shoes) {
    return kSteerPush * (shoes.iceskates_av ? 6 : shoes.swiftshoes_av ? 2 : 1);
}

/// What a game makes of the runner's contacts with props. A handler may remove the prop it is given.
class Contacts {
public:
    /// The runner ran into the side or underside of a box, or touched a saw. `speed` is what its ragdoll should take.
    virtual void crash(Prop prop, Vec speed) = 0;
    /// The runner ran through a pane, and has been pushed back for it.
    virtual void glass(Prop pane) = 0;
    virtual void booster(Prop& /*pad*/) {}
    /// Called in each of a frame's five sub-steps, before its contacts.
    virtual void subStep() {}

protected:
    ~Contacts() = default;
};

/// The impulse of a jump. The caller has decided that it is allowed.
void startJump(Runner& runner);
void startBoost(Runner& runner);
void releaseInputs(Runner& runner);
bool canNinjaKick(const Runner& runner);
/// Advances the pose by a frame, and ends a kick whose time is up. Returns whether it did that.
bool advancePose(Figure& figure);
/// The same for a runner, which may then kick again.
void animatePose(Runner& runner);

/// A held jump goes on pushing until it reaches its cap.
void holdJump(Runner& runner, const Shoes& shoes);
void steer(Runner& runner, const Shoes& shoes);
/// The pose and lift of a power boost, which may end here.
void boostStep(Runner& runner);
void choosePose(Runner& runner, Pose running = Pose::Run);
/// Scrolls the world, less `brake`, and carries the runner along inside its band of the view.
void advance(Runner& runner, Camera& camera, const Shoes& shoes, double brake = 0);
/// Spends the upward speed in five sub-steps, meeting the props in each.
void moveAndCollide(Runner& runner, PropList& props, Contacts& contacts);
/// Gravity. Returns whether the runner is in the air.
bool fall(Runner& runner);
/// Returns whether the runner is on the floor, and if so puts it there.
bool touchGround(Runner& runner);

}  // namespace pomvale::sim
