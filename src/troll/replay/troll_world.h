#pragma once

#include <cstddef>
#include <optional>

#include "protocol/run_log.h"
#include "rules/sim/core/world.h"

namespace pomvale::troll {

using sim::Vec;

/// Where the replayed runner stands after a respawn, until its first position arrives.
inline constexpr double kReplayStartX = 97;

/// The wooden box that the troller dropped, with its face.
struct ReplayedTrollBox {
    sim::PropId prop = 0;
    Vec pos;
    /// The replayed runner is past it, and the grin is gone.
    bool passed = false;
};

/// The victim's world as the troller sees it: the prop groups that the victim's run laid out, a copy of the victim's
/// runner that the log moves, its ragdoll, and the troll box. Nothing of the run is simulated here; the log says where
/// the runner is and when it dies. Only the ragdolls, the effects and the clean-up behind the view go on by
/// themselves. Coordinates are the victim's world's.
struct ReplayWorld : sim::World {
    using World::World;

    sim::Figure player;
    /// Hidden until the first entry of the log is applied.
    bool playerShown = false;
    std::optional<ReplayedTrollBox> ctrollbox;
};

/// One frame of what moves by itself: ragdolls and effects, the props left behind, the troll box's face, and the
/// runner's pose, which plays on between two positions.
void simulatorloop(ReplayWorld& world);
/// Lays out prop group `index` of the endless world at `groupX`, as the victim's run did. False for an index that
/// names no group, which lays out nothing.
bool spawnEnt(ReplayWorld& world, std::size_t index, double groupX);
/// The runner dies with that speed: blood, a crack and its ragdoll.
void die(ReplayWorld& world, Vec speed);
/// Clears the world for the victim's next run.
void respawn(ReplayWorld& world);
void spawnTrollBox(ReplayWorld& world, Vec pos);

/// Applies one entry of the victim's log, and shows the runner. False for an entry that names no prop group or no
/// pose of a runner, which changes nothing.
bool applyLogEntry(ReplayWorld& world, const protocol::RunLogEntry& entry);

}  // namespace pomvale::troll
