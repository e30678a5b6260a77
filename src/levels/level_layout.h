#pragma once

#include <span>
#include <string_view>

#include "platform/core/geometry.h"
#include "rules/sim/solo/spawner.h"

// Where things stand in a level, and how it is set up in a run.
namespace pomvale::levels {

inline constexpr double kCellSize = 40;
/// A cell about its centre.
inline constexpr Rect kCell = Rect::centred({kCellSize, kCellSize});
/// The centre of the top left cell of the first view. The lowest row rests on the ground.
inline constexpr Point kFirstCell{20, 13};

/// The centre of the cell that a point of the level means.
Point cellAt(Point point);
/// The largest x of the rows, and at least 0.
double getLevelLength(std::span<const sim::LevelRow> rows);

/// The rows of a level text, with only the first prop of each cell. No editor stacks props, and a forged stack of
/// thousands would stall the game of whoever opens it.
std::vector<sim::LevelRow> rowsToShow(std::string_view text);

void updateFlagPos(sim::Run& run);
/// Replaces the run's level.
void buildLevel(sim::Run& run, std::string_view text);
/// Puts the runner and the view back at the start, with the time and the score at 0 and every pane whole.
void backToStart(sim::Run& run);

}  // namespace pomvale::levels
