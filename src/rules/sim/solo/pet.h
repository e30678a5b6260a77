#pragma once

#include <vector>

#include "rules/sim/core/cue.h"
#include "rules/sim/core/runner.h"

namespace pomvale::sim {

struct Run;

/// The dog, which runs the runner's path nine frames late, and so into whatever stopped the runner.
struct Pet {
    enum class Pose { Sit = 1, Run, Jump, KnockedOver };
    static constexpr Zone kZone = Zone::centred(36, 34);
    static constexpr double kFloorY = 376;

    struct Step {
        Vec pos;
        bool jumping;
        bool dead;
    };

    Vec pos{60, 375};
    Pose pose = Pose::Sit;
    double rotation = 0;
    Cue bark;

    /// The runner's last steps, oldest first.
    std::vector<Step> poslog;
    bool petjumping = false;
    int barktimer = 60;

    bool petdead = false;
    /// Speeds of the knock-back and the fall.
    double petkick = 0;
    double petT = 0;
    /// It has flown clear of the props, and may come to rest on one.
    bool petlock = false;
};

void spawnDoge(Run& run);
void resetPet(Run& run);
void handlePet(Run& run);

}  // namespace pomvale::sim
