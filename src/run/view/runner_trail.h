#pragma once

#include <cstdint>
#include <vector>

#include "platform/display/canvas.h"
#include "rules/sim/core/runner.h"

namespace pomvale::sim {
struct World;
}

namespace pomvale::run {

/// The shadow of something whose underside is at `foot`, on the box or the floor below it.
void paintShadow(Canvas& canvas, const sim::World& world, Point foot, double size = 1);

/// What a runner leaves in the world: its shadow, its speed lines and the dust that it kicks up. It is told only where
/// the runner is, so it serves a rival or a replay as well as the player.
class RunnerTrail {
public:
    explicit RunnerTrail(const sim::World& world) : world_(world) {}

    /// Only the first call in a frame of the world counts as a step.
    void follow(const sim::Figure& runner);
    void paint(Canvas& canvas) const;

private:
    struct Puff {
        Point from;
        Point way;
        double size;
        std::int64_t born;
    };

    void raiseDust(const sim::Figure& before);
    void paintSpeedLines(Canvas& canvas) const;

    const sim::World& world_;
    sim::Figure runner_{.dead = true};
    /// The runner at its last step, and how far that took it.
    sim::Figure stepped_{.dead = true};
    Point speed_;
    std::int64_t frame_ = -1;
    std::vector<Puff> dust_;
};

}  // namespace pomvale::run
