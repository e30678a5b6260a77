#pragma once

#include "platform/core/geometry.h"
#include "rules/sim/solo/level_layout.h"

// Where things stand in a level on the screen; the rules set the level up in a run.
namespace pomvale::levels {

inline constexpr double kCellSize = sim::kLevelCellSize;
/// A cell about its centre.
inline constexpr Rect kCell = Rect::centred({kCellSize, kCellSize});
/// The centre of the top left cell of the first view. The lowest row rests on the ground.
inline constexpr Point kFirstCell{sim::kFirstCellX, sim::kFirstCellY};

/// The centre of the cell that a point of the level means.
Point cellAt(Point point);

using sim::backToStart;
using sim::buildLevel;
using sim::getLevelLength;
using sim::rowsToShow;
using sim::updateFlagPos;

}  // namespace pomvale::levels
