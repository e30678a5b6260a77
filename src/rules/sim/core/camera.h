#pragma once

#include <algorithm>
#include <cmath>

#include "rules/random.h"
#include "rules/sim/core/geometry.h"

namespace pomvale::sim {

inline constexpr double kStartSpeed = 10;
inline constexpr double kMaxShoesSpeed = 1.2;

/// Where the world is drawn, and how fast it scrolls. Floors and backgrounds repeat, so they follow from this alone.
struct Camera {
    /// The world's offset on the stage: x falls as the run goes on, y rises while the runner is high.
    double x = 0;
    double y = 0;
    double mapspeed = kStartSpeed;
    /// How much of `mapspeed` is the trim of runner shoes.
    double shoesspeed = 0;

    /// The world x of the view's left edge.
    double viewX() const { return std::abs(x); }
    constexpr Vec onStage(Vec place) const { return place + Vec{x, y}; }
    /// Props are dropped once they are this far behind.
    bool hasPassed(double worldX) const { return worldX - viewX() < -100; }

    /// Moves up to keep a high runner in view.
    constexpr void follow(double runnerY) { y = std::max(0.0, 70 - runnerY); }
};

/// A screen shake that dies away. Its sideways jolts stay in the scroll position.
struct Shake {
    bool shaking = false;
    double shake_power = 0;
    /// The share of the power that each jolt leaves.
    double shake_dur = 0;

    constexpr void start(double power, double decay) { *this = {true, power, decay}; }

    constexpr void jolt(Camera& camera, Random& random) {
        if (!shaking) return;
        camera.x += shake_power / 2 - random.next() * shake_power;
        camera.y = std::max(0.0, camera.y + shake_power / 2 - random.next() * shake_power);
        shake_power *= shake_dur;
        shaking = shake_power >= 0.2;
    }
};

}  // namespace pomvale::sim
