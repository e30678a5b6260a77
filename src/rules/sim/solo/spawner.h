#pragma once

#include <optional>
#include <vector>

#include "rules/sim/core/entity_groups.h"

namespace pomvale::sim {

struct Run;

/// A coin, or a spot that may hold a second-chance chip.
struct Pickup {
    enum class Kind { Coin, Chip, EmptySpot };
    static constexpr Zone kZone = Zone::centred(28, 28);

    Kind kind;
    Vec pos;
    /// Where in its turn it starts, 0 to 1, so that neighbours spin out of step.
    double spin = 0;
    Cue collected;
};

inline constexpr double kStartSpacing = -80;

/// A random group that was laid out, as the run's log tells it.
struct PlacedGroup {
    std::size_t index = 0;
    double x = 0;
};

/// Lays out the endless world, group by group, ahead of the view.
struct Spawner {
    bool propSpawnEnabled = true;
    /// Taken off the gap between groups. It grows as the run goes on.
    double ent_dist_diff = kStartSpacing;
    double lastentgroup_x = 0;
    double lastentgroup_width = 0;
    /// The random groups of this run that the view has not yet left behind, oldest first.
    std::vector<PlacedGroup> placed;
};

/// One prop of a player-made level. The numbers are as read from its text, so any may be not-a-number.
struct LevelRow {
    double x = 0;
    double y = 0;
    double kind = 0;
    /// The prop made for it last, which may be gone by now.
    PropId prop = 0;
    /// A pane that was broken, and does not come back.
    bool broken = false;
};

/// Nothing for a row of a kind that levels do not have.
std::optional<PropKind> kindOf(const LevelRow& row);

/// A player-made level: its props are made as they come into view.
struct Level {
    std::vector<LevelRow> dyn_props;
    /// The x of the finish flag.
    double winflag = 300;
};

/// Lays out a group if one is due for the world offset `engineX`.
void calcPropSpawn(Run& run, double engineX);
/// Lays out the groups that stand ready at the start.
void precalcPropSpawn(Run& run);
/// Lays out a random group at `x`.
void spawnRandProp(Run& run, double x);
void spawnRandProp(Run& run, double x, EntityGroup group);
/// Writes the groups still ahead of the view's left edge into the run's log again, for a log that begins in the
/// middle of a run.
void logPlacedGroups(Run& run);
/// Makes the props of the level's rows that are in view.
void calcDynProps(Run& run);

/// Breaks a pane for the rest of the run.
void breakGlass(Run& run, Prop pane, bool quiet = false);
void collectPickups(Run& run);

}  // namespace pomvale::sim
