#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "rules/sim/solo/spawner.h"

// How a player-made level is set up in a run, as the game plays it and the server replays it.
namespace pomvale::sim {

struct Run;

inline constexpr double kLevelCellSize = 40;
/// The centre of the top left cell of the first view. The lowest row rests on the ground.
inline constexpr double kFirstCellX = 20;
inline constexpr double kFirstCellY = 13;

struct CellCentre {
    double x = 0;
    double y = 0;
};

/// The centre of the cell that a point of the level means.
CellCentre levelCellAt(double x, double y);
/// The largest x of the rows, and at least 0.
double getLevelLength(std::span<const LevelRow> rows);

/// The rows of a level text, with only the first prop of each cell. No editor stacks props, and a forged stack of
/// thousands would stall the game of whoever opens it.
std::vector<LevelRow> rowsToShow(std::string_view text);

void updateFlagPos(Run& run);
/// Replaces the run's level.
void buildLevel(Run& run, std::string_view text);
/// Puts the runner and the view back at the start, with the time and the score at 0 and every pane whole.
void backToStart(Run& run);

}  // namespace pomvale::sim
