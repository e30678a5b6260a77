#pragma once

#include <optional>
#include <vector>

#include "rules/sim/core/props.h"

namespace pomvale::sim {

struct Run;

inline constexpr int kNinjastarsPerRun = 30;

/// A star in flight. It bounces along the floor and destroys the first box or saw it meets.
struct Ninjastar {
    static constexpr Zone kZone = Zone::centred(14, 14);

    Vec pos;
    double vY = 0;
    double grav = 0;
};

/// The hammer in flight: out to a box, then back to the runner.
struct Hammer {
    Vec pos;
    double rotation = 0;
    Vec hammerOrigin;
    /// 0 on the way back.
    PropId hammerTarget = 0;
    /// Sets the pace of both legs.
    double hammerDist = 0;
    /// Progress of this leg, 0 to 1.
    double hammerT = 0;
};

struct ThrownItems {
    int ninjastar_num = kNinjastarsPerRun;
    std::vector<Ninjastar> ninjastars;
    /// The hand is empty while it is out.
    std::optional<Hammer> cHammer;
};

void throwNinjastar(Run& run);
void spawnNinjastar(Run& run);
void flyNinjastars(Run& run);

void throwHammer(Run& run);
void spawnHammer(Run& run);
/// Returns whether the hammer has just come back.
bool flyHammer(Run& run);

}  // namespace pomvale::sim
