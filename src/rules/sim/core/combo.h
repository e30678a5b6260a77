#pragma once

#include "rules/sim/core/geometry.h"

namespace pomvale::sim {

struct World;

/// The extra XP of a run, and the feats that earn it.
struct Feats {
    int xtra_xp = 0;
    /// Box jumps since the runner last touched the floor.
    int boxjump_combo = 0;
    int boxjump_highscore = 0;
    int boxes_kicked = 0;
};

inline constexpr int kBoxJumpXp = 2;
inline constexpr int kKickXp = 5;

/// Pays for a jump that began above the floor.
void boxjumped(World& world, Feats& feats, Vec runner);
/// Pays for a box broken by a ninja kick.
void boxKicked(World& world, Feats& feats, Vec runner);

}  // namespace pomvale::sim
