#pragma once

#include <functional>
#include <optional>

#include "rules/sim/core/combo.h"
#include "rules/sim/core/guarded.h"
#include "rules/sim/core/world.h"
#include "rules/sim/race/course.h"
#include "rules/sim/race/remote_runner.h"
#include "rules/sim/race/reports.h"

namespace pomvale::sim {

/// What the player brings to a match. The three power-ups are spent for the whole match; the kick never is.
struct RaceGear : Shoes {
    bool ninj_av = false;
    bool pb_av = false;
    bool invi_av = false;
    Guarded<bool> sw_av;
};

/// What the worn shoes do in a race, which is less than in a solo run.
Shoes raceShoesOf(std::string_view shoes);

/// A match as one game sees it: the runner that the player steers (local_runner.h) and the rivals, replayed from their
/// reports (remote_runner.h), on one course. Tell it the time with `advanceClock`, play a frame with `loop`, and pass
/// on its `events` and `reports`.
struct Race : World {
    using World::World;

    RaceGear gear;
    Course course;

    Runner player;
    /// The player's id in the match; 0 until it has a runner.
    unsigned mp_id = 0;
    double spawnX = 0;
    /// The rivals, in the order of their spawning.
    std::vector<RemoteRunner> players;

    /// The round has yet to start.
    bool standing = true;
    int score = 0;
    Feats feats;
    /// Holds the scroll back after running through glass.
    double mapspeed_glassimpact = 0;
    /// The last landing has been reported.
    bool onGround = false;
    /// Running frames since the last position report.
    int updatePosTimer = 0;

    /// The rival that the camera follows after the player's death, and where it was seen last.
    struct Watched {
        unsigned mp_id;
        Vec pos;
    };
    std::optional<Watched> spectating;

    // When these fall due. A restart forgets them.
    std::optional<Millis> inviEndsAt, sliceAt, showStatsAt;

    /// What the rivals have to be told since the owner last emptied this list.
    std::vector<Report> reports;
};

/// Puts the player's own runner on the start line.
void spawnOwnPlayer(Race& race, unsigned mp_id, double x);
void startRoundRun(Race& race);
/// Clears the world and puts every runner back on the start line.
void respawn(Race& race);

/// Runs what has fallen due by `now`.
void advanceClock(Race& race, Millis now);
/// One frame.
void loop(Race& race);

/// Turns the camera on the first rival that still runs, and returns it. If there is none, nothing changes.
const RemoteRunner* specateRandomPlayer(Race& race);

// What the player's runner and the rivals' do alike.
void breakGlass(Race& race, Prop pane);
Effect& addShockwave(Race& race, Vec pos);

}  // namespace pomvale::sim
