/*
 * Moves the ball in five sub-steps a frame: it flies on a launch speed and a frame count, or
 * rolls, and may strike a prop either way. `pushBall` dribbles it on contact, while `kickBall`
 * only starts a pose, and `followBallKick` strikes once that pose reaches its frame. `stepBall`
 * then books the distance and retires a ball that leaves the view. y grows downward, so a smaller
 * y is higher.
 */
#include "rules/sim/solo/football.h"

#include "rules/numbers.h"
#include "rules/sim/solo/run.h"

namespace pomvale::sim {
namespace {

// Props are tested after each fifth of a frame's path, which makes a fast ball less apt to skip
// past a thin one.
constexpr int kSubSteps = 5;
constexpr double kFloorY = Football::kStart.y;
constexpr double kBallGravity = 1.6;
/// The share of its speed that the ball keeps in a bounce, and in a sub-step of rolling.
constexpr double kBounceKeep = 0.96;
constexpr double kRollKeep = 0.988;

constexpr int kStrikeFrame = 3;
constexpr int kKickDoneFrame = 5;
constexpr double kKickReach = 80;
constexpr double kKickStrength = 40;

double bounceVolume(double strength) {
    return 0.5 + 0.5 * strength / 30;
}

void doBallKick(Run& run) {
    Football& ball = run.football;
    const Vec foot = run.player.pos + Vec{0, run.player.zone().height() / 2};
    // The ball must be within reach, ahead of the foot and above it. Otherwise the kick sounds but
    // leaves the ball alone.
    if (getDist(foot, ball.pos) >= kKickReach || ball.pos.y >= foot.y || ball.pos.x <= foot.x) {
        return run.play("kick", 0.5);
    }
    run.play("footballkick2", 1.18);
    ball.ckick = kKickStrength;
    ball.t = 0;
    ball.flying = true;
    ball.v = run.camera.mapspeed + 6.5;
}

void flyBall(Run& run) {
    Football& ball = run.football;
    ball.pos.y -= (ball.ckick - ball.t * kBallGravity) / kSubSteps;
    ball.v += (run.camera.mapspeed - ball.v) / 16;
    if (ball.pos.y > kFloorY) {
        ball.pos.y = kFloorY;
        // A kick of 40 lands and leaves again at 20, 10 and 5. The landing after 5 fails this
        // test, and the ball rolls from then on.
        ball.flying = ball.ckick > 5;
        if (ball.flying) {
            ball.v *= kBounceKeep;
            ball.ckick *= 0.5;
            ball.t = 0;
            run.play("footballkick", bounceVolume(ball.ckick));
        }
    }
    ball.t += 1.0 / kSubSteps;
}

void handleBallHit(Run& run, const Prop& prop, double impact) {
    if (prop.is(PropKind::Glass)) return breakGlass(run, prop);

    Football& ball = run.football;
    const Vec off = ball.pos - prop.pos;
    // The larger offset tells the side that was struck: top and bottom give a new upward speed,
    // left and right turn the ball back. The extra 2 in `clear` parts the two hitboxes, or the
    // next sub-step would meet the same prop again.
    if (std::abs(off.x) < std::abs(off.y)) {
        ball.v *= kBounceKeep;
        ball.ckick = 0.6 * impact;
        ball.t = 0;
        const double clear = (prop.hitbox().height() + Football::kZone.height()) / 2 + 2;
        ball.pos.y = prop.pos.y + (off.y < 0 ? -clear : clear);
    } else {
        ball.v *= -kBounceKeep;
        const double clear = (prop.hitbox().width() + Football::kZone.width()) / 2 + 2;
        ball.pos.x = prop.pos.x + (off.x < 0 ? -clear : clear);
    }
    if (ball.lastballsound > 0) return;
    run.play("footballkick", bounceVolume(impact));
    ball.lastballsound = 20;
}

void moveBall(Run& run) {
    Football& ball = run.football;
    const Vec before = ball.pos;
    if (ball.flying) {
        flyBall(run);
    } else {
        ball.v *= kRollKeep;
    }
    ball.rotation += ball.v * 3 / kSubSteps;
    ball.pos.x += ball.v / kSubSteps;

    const Prop* hit =
        run.prop_list.best([&](const Prop& prop) { return prop.hitbox().meets(Football::kZone.at(ball.pos)); },
                           [&](const Prop& prop) { return getDist(prop.pos, ball.pos); });
    // Five times the sub-step's path is the speed per frame, which sets the bounce and its volume.
    if (hit) handleBallHit(run, *hit, kSubSteps * getDist(before, ball.pos));
}

}  // namespace

void resetBall(Run& run) {
    // The old `fbbest` is read before the assignment replaces the ball, so the record outlives the
    // reset.
    run.football = {.visible = run.can().football, .fbbest = run.football.fbbest};
}

void kickBall(Run& run) {
    if (run.player.dead || run.player.is_crouching || run.football.ballkickcooldown > 0) return;
    run.football.ballkicking = true;
    run.football.ballkickcooldown = 10;
    run.player.show(Pose::BallKick);
}

void followBallKick(Run& run) {
    if (run.player.pose != Pose::BallKick) return;
    if (run.player.poseFrame == kStrikeFrame) doBallKick(run);
    if (run.player.poseFrame >= kKickDoneFrame) {
        run.football.ballkicking = false;
        run.player.show(Pose::Run);
    }
}

void pushBall(Run& run) {
    Football& ball = run.football;
    if (!ball.visible || ball.kickcooldown > 0 || ball.ballkicking || ball.pos.x <= run.player.pos.x) return;
    if (!run.player.zone().meets(Football::kZone.at(ball.pos))) return;
    // A ball level with the runner's middle or higher is merely carried along, with no cooldown or
    // sound.
    if (ball.pos.y <= run.player.pos.y) {
        ball.v = run.camera.mapspeed;
        return;
    }
    ball.v += run.camera.mapspeed + 10;
    ball.kickcooldown = 5;
    run.play("footballkick", 0.7);
}

void stepBall(Run& run) {
    Football& ball = run.football;
    if (!ball.visible) return;
    if (ball.kickcooldown > 0) --ball.kickcooldown;
    for (int step = 0; step < kSubSteps; ++step) moveBall(run);

    // Counted from the start at x 360: a ball at x 860 gives 86 - 36 = 50.
    ball.distance = toInt(roundHalfUp(ball.pos.x / 10 - Football::kStart.x / 10));
    if (ball.distance > ball.fbbest) {
        ball.fbbest = ball.distance;
        ball.newBest = true;
    }
    if (run.camera.onStage(ball.pos).x < 0) ball.visible = false;
}

}  // namespace pomvale::sim
