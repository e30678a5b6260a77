#pragma once

#include <string_view>

#include "rules/sim/core/camera.h"
#include "rules/sim/core/runner.h"
#include "rules/sim/race/reports.h"

namespace pomvale::sim {

struct Race;

/// A rival. Between its reports it is carried on by a rougher rule than its own game's, under which nothing kills: it
/// dies when it says so.
struct RemoteRunner : Figure {
    /// How it was last heard to move.
    struct Actions {
        bool jumping = false;
        double jumpval = 0;
        bool powerboosting = false;
        double boostval = 0;
        double mapspeed = kStartSpeed;
        double time = 0;
        int move = 0;
        double moveX = 0;
    };

    unsigned mp_id = 0;
    double spawnX = 0;
    Shoes shoes;
    Actions mpactions;
};

/// Puts a rival who wears `shoes` on the start line.
void spawnPlayer(Race& race, unsigned mp_id, double x, std::string_view shoes);
void respawnPlayer(RemoteRunner& runner);
/// Null if there is none.
RemoteRunner* returnPlayer(Race& race, unsigned mp_id);
void removePlayer(Race& race, unsigned mp_id);

/// Replays a report. Returns false, and does nothing, unless it comes from a living rival.
bool applyReport(Race& race, unsigned mp_id, const Report& report);
/// One frame of a living rival.
void stepRemoteRunner(Race& race, RemoteRunner& runner);

}  // namespace pomvale::sim
