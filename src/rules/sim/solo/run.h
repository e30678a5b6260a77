#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "rules/sim/core/combo.h"
#include "rules/sim/core/guarded.h"
#include "rules/sim/core/world.h"
#include "rules/sim/solo/abilities.h"
#include "rules/sim/solo/football.h"
#include "rules/sim/solo/friend_markers.h"
#include "rules/sim/solo/guns.h"
#include "rules/sim/solo/pet.h"
#include "rules/sim/solo/power_ups.h"
#include "rules/sim/solo/run_log.h"
#include "rules/sim/solo/spawner.h"
#include "rules/sim/solo/throw_arm.h"
#include "rules/sim/solo/thrown_items.h"
#include "rules/sim/solo/timeouts.h"
#include "rules/sim/solo/troll_box.h"
#include "rules/sim/solo/wings.h"

namespace pomvale::sim {

/// The rules that a daily challenge adds. During one there is no pause and no skip boost.
enum class Daily { None, Plain, CollectEveryCoin };

/// What the run screen knows and the rules need.
struct RunSetup {
    /// A player-made level takes the place of the endless world.
    bool level = false;
    Abilities abilities;
    /// The power-ups that the player owns. Each new run arms them.
    PowerUps owned;
    /// In a challenge the first run goes without.
    bool startArmed = true;
    Daily daily = Daily::None;
    std::vector<FriendScore> friendsHighscores;
    /// Passing the marker of a friend with this in the name earns "dev_pwned".
    std::string developerName;
};

/// Everything about a solo run, from entering the run screen to leaving it. It is data only: `life_cycle.h` starts and
/// ends runs, `loop.h` plays a frame, `controls.h` takes input, and each feature's rules lie beside its state.
struct Run : World {
    /// Stands the runner at the start, with the first groups ahead of it.
    Run(RunSetup setup, Random chance, Millis time);

    RunSetup setup;
    std::vector<Timeout> timeouts;

    /// The runner waits: for the countdown, in the editor, or after a win.
    bool standing = true;
    bool game_paused = false;
    bool paused_screen = false;
    /// Running frames, by which a level is timed.
    int ransteps = 0;
    double mapspeed_up = 0.002;

    Runner player;
    /// The slide input is down. One pressed in the air starts on landing.
    bool slideHeld = false;
    /// The air jump is unspent.
    bool neonjump = false;
    int wizzycounter = 0;
    /// Frames in a row in the air, and on the floor.
    int nogrounder_timer = 0;
    int grounder_timer = 0;

    /// A tenth of the distance run. It reads 0 during a pause.
    Guarded<int> score;
    int scoreBeforePause = 0;
    int jumps = 0;
    int collected_coins = 0;
    Feats feats;
    /// Retries since the run screen was entered.
    int cgame_plays = 0;

    double prev_mapspeed = 0;
    bool used2ndChance = false;
    bool resultsPending = false;
    /// What earlier deaths of this run have added to the lifetime totals.
    event::Totals booked;

    Spawner spawner;
    std::optional<Level> level;
    std::vector<Pickup> coinlist;
    /// The x of the last group of "theeasyway", while the runner may still cross it high.
    std::optional<double> ach_easy_data;

    PowerUps armed;
    SkipBoost skipbooststate = SkipBoost::Idle;
    /// Where on the stage the runner stays during the dash.
    double dashStageX = 0;
    Cue spcharge;
    Wings wings;
    ThrowArm throwarm;
    ThrownItems thrown;
    Gun gun;
    Football football;
    std::optional<Pet> pet;
    std::vector<FriendMarker> highscore_marks;

    RunLog log;
    /// Somebody is watching this run, and will answer a verdict.
    bool trollConnected = false;
    std::optional<TrollBox> ctrollbox;
    bool trollmiss = false;
    /// A missed coin is being pointed out.
    bool failp = false;

    const Abilities& can() const { return setup.abilities; }
};

}  // namespace pomvale::sim
