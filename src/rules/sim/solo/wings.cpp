/*
 * Gives the runner extra lift in mid-jump: doWing spends a flap and stores its lift, liftByWings
 * feeds that into the jump, and restWings runs the cooldown and gives flaps back.
 */
#include "rules/sim/solo/wings.h"

#include "rules/sim/core/motion.h"
#include "rules/sim/solo/run.h"

namespace pomvale::sim {
namespace {

constexpr double kFlapLift = kJumpPower * 0.12;
constexpr int kBackFlaps = 3;
constexpr int kShoeFlaps = 5;
constexpr int kFramesBetweenFlaps = 7;
constexpr int kFramesToRegainFlap = 19;

}  // namespace

void doWing(Run& run) {
    Wings& wings = run.wings;
    Runner& player = run.player;
    const bool spent = wings.wingflaps >= (run.can().flapshoes ? kShoeFlaps : kBackFlaps);
    const bool spinning = player.poseFrame >= kFirstSpinFrame && player.poseFrame <= kLastSpinFrame;
    if (spent || wings.lastflap > 0 || !player.is_jumping || spinning) return;

    wings.flap.play();
    wings.wingval += kFlapLift;
    wings.lastflap = kFramesBetweenFlaps;
    ++wings.wingflaps;
    player.time = 0;
    run.play("wingflap");
}

void liftByWings(Run& run) {
    run.player.jumpval += run.wings.wingval;
    // Halving spreads a flap over several calls: a lift of 8 adds 8, 4, 2 and so on, nearly 16 in
    // all.
    run.wings.wingval *= 0.5;
}

void restWings(Wings& wings) {
    if (wings.lastflap > 0) --wings.lastflap;
    // The timer runs only while flaps are spent, and returns one per 19 calls.
    if (wings.wingflaps > 0 && ++wings.wingtimer >= kFramesToRegainFlap) {
        wings.wingtimer = 0;
        --wings.wingflaps;
    }
}

}  // namespace pomvale::sim
