#pragma once

#include <string_view>
#include <variant>

#include "rules/sim/core/geometry.h"

// What the rules tell the rest of the game. Whatever can be read off the state is not an event.
namespace pomvale::sim::event {

struct Sound {
    std::string_view name;
    double volume = 1;
};

/// Sent in every frame in which it is deserved.
struct Achievement {
    std::string_view id;
};

/// A burst of neon sparks in the world: a small one for an air jump, a large one for a bolt.
struct NeonFlash {
    Vec pos;
    bool small = false;
};

/// A jump that began above the floor, after `combo` others in a row.
struct BoxJumped {
    Vec onStage;
    int combo = 0;
    int comboXp = 0;
};

struct BoxKicked {
    Vec onStage;
};

struct ChipCollected {};

/// The runner passed a friend's highscore.
struct MarkerPassed {
    bool paid = false;
};

/// What a life adds to the lifetime totals.
struct Totals {
    int meters = 0;
    int jumps = 0;
    int ninjakicks = 0;
};

struct Died {};
struct Revived {};
struct Respawned {};
/// The death has been watched for long enough: time for the results. Once a death.
struct ResultsDue {};
/// The runner crossed the finish flag, and stands in the win pose.
struct LevelWon {};

/// For the player who dropped a troll box: whether it did its work.
struct TrollVerdict {
    bool trolled = false;
};

/// An integrity check failed.
struct Cheated {
    std::string_view reason;
};

}  // namespace pomvale::sim::event

namespace pomvale::sim {

using Event = std::variant<event::Sound, event::Achievement, event::NeonFlash, event::BoxJumped, event::BoxKicked,
                           event::ChipCollected, event::MarkerPassed, event::Totals, event::Died, event::Revived,
                           event::Respawned, event::ResultsDue, event::LevelWon, event::TrollVerdict, event::Cheated>;

}  // namespace pomvale::sim
