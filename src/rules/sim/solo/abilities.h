#pragma once

#include <string_view>

#include "rules/sim/core/runner.h"

namespace pomvale::sim {

enum class HandItem { None, Ninjastar, Hammer, Shotgun, IceShotgun, GoldenShotgun, Neongun };

/// The ids of the worn items that matter to a run.
struct Worn {
    std::string_view shoes;
    std::string_view hands;
    std::string_view back;
};

/// What the player's items let the runner do, for as long as the run screen shows.
struct Abilities : Shoes {
    /// One more jump in the air.
    bool neonshoes_av = false;
    /// The first few air jumps do not spend it.
    bool chainsAirJumps = false;
    bool wings_av = false;
    /// The wings are on the shoes, and good for more flaps.
    bool flapshoes = false;
    bool football = false;
    /// The speed grows ten times as fast.
    bool fastGrowth = false;
    bool ninj_av = false;
    bool doge = false;
    HandItem hands = HandItem::None;
    Pose runningPose = Pose::Run;

    bool shotgun_av() const {
        return hands == HandItem::Shotgun || hands == HandItem::IceShotgun || hands == HandItem::GoldenShotgun;
    }
    bool neongun_av() const { return hands == HandItem::Neongun; }
};

/// The abilities of an outfit. `ninj_av` and `doge` come from owning, not wearing, and are left to the caller.
Abilities abilitiesOf(const Worn& worn);
/// What is left of them in a player-made level: things to throw, and the look of golden skates.
Abilities levelAbilitiesOf(const Worn& worn);

}  // namespace pomvale::sim
