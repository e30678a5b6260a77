#pragma once

#include "rules/sim/core/geometry.h"

namespace pomvale::sim {

struct Run;

/// The ball of the soccer shoes, which the runner dribbles and kicks as far as it can.
struct Football {
    static constexpr Zone kZone = Zone::centred(22, 22);
    static constexpr Vec kStart{360, 382};

    /// False without the shoes, and once the ball is left behind.
    bool visible = false;
    Vec pos = kStart;
    double rotation = 0;
    bool flying = false;
    /// Speed to the right.
    double v = 0;
    /// Upward speed at the start of this flight or bounce, ...
    double ckick = 0;
    /// ... and the frames since.
    double t = 0;
    /// Frames until the runner can push it again.
    int kickcooldown = 0;
    /// Frames until a bounce off a prop sounds again.
    int lastballsound = 0;

    /// The kick pose is playing.
    bool ballkicking = false;
    int ballkickcooldown = 0;

    /// Metres from its start.
    int distance = 0;
    /// The player's best distance, and whether this run has set it.
    int fbbest = 0;
    bool newBest = false;
};

void resetBall(Run& run);
void kickBall(Run& run);
/// Lets the kick pose strike the ball, and end, on its frames.
void followBallKick(Run& run);
void pushBall(Run& run);
void stepBall(Run& run);

}  // namespace pomvale::sim
