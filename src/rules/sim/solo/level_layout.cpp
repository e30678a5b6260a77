/*
 * Turns a level's text into the run's rows, puts the props in place and sets the flag behind the
 * last one. `run.level` must exist before a level is built or restarted.
 */
#include "rules/sim/solo/level_layout.h"

#include <cmath>
#include <set>
#include <utility>

#include "rules/numbers.h"
#include "rules/sim/solo/level_text.h"
#include "rules/sim/solo/life_cycle.h"
#include "rules/sim/solo/run.h"

namespace pomvale::sim {
namespace {

/// From the last prop to the flag.
constexpr double kRunOut = 300;

}  // namespace

CellCentre levelCellAt(double x, double y) {
    const auto snapped = [](double value) {
        // Any x from 40 up to 80 gives 60: for 50, (50 - 20) / 40 = 0.75 rounds to 1, and 20 + 40
        // = 60.
        return kLevelCellSize * roundHalfUp((value - kLevelCellSize / 2) / kLevelCellSize);
    };
    return {kFirstCellX + snapped(x), kFirstCellY + snapped(y)};
}

double getLevelLength(std::span<const LevelRow> rows) {
    double length = 0;
    for (const LevelRow& row : rows) {
        // A missing x is not-a-number and fails this comparison, so it cannot spoil the length.
        if (row.x > length) length = row.x;
    }
    return length;
}

std::vector<LevelRow> rowsToShow(std::string_view text) {
    std::vector<LevelRow> rows;
    std::set<std::pair<double, double>> taken;
    for (const LevelRow& row : parseLevel(text)) {
        const CellCentre cell = levelCellAt(row.x, row.y);
        // Not-a-number would break the ordering of the set, so such rows are kept without claiming
        // a cell.
        const bool isProp = kindOf(row) && !std::isnan(row.x) && !std::isnan(row.y);
        if (!isProp || taken.emplace(cell.x, cell.y).second) rows.push_back(row);
    }
    return rows;
}

void updateFlagPos(Run& run) {
    run.level->winflag = getLevelLength(run.level->dyn_props) + kRunOut;
}

void buildLevel(Run& run, std::string_view text) {
    run.prop_list.clear();
    run.level->dyn_props = rowsToShow(text);
    calcDynProps(run);
    updateFlagPos(run);
}

void backToStart(Run& run) {
    // Resuming brings the saved score back, so this must come before the score is set to 0.
    if (run.game_paused) togglePause(run);
    respawn(run);
    for (LevelRow& row : run.level->dyn_props) row.broken = false;
    run.ransteps = 0;
    run.score = 0;
    calcDynProps(run);
}

}  // namespace pomvale::sim
