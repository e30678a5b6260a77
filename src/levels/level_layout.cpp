#include "levels/level_layout.h"

#include <set>

#include "rules/numbers.h"
#include "rules/sim/solo/level_text.h"
#include "rules/sim/solo/life_cycle.h"
#include "rules/sim/solo/run.h"

namespace pomvale::levels {
namespace {

/// From the last prop to the flag.
constexpr double kRunOut = 300;

}  // namespace

Point cellAt(Point point) {
    const auto snapped = [](double value) { return kCellSize * roundHalfUp((value - kCellSize / 2) / kCellSize); };
    return kFirstCell + Point{snapped(point.x), snapped(point.y)};
}

double getLevelLength(std::span<const sim::LevelRow> rows) {
    double length = 0;
    for (const sim::LevelRow& row : rows) {
        if (row.x > length) length = row.x;
    }
    return length;
}

std::vector<sim::LevelRow> rowsToShow(std::string_view text) {
    std::vector<sim::LevelRow> rows;
    std::set<std::pair<double, double>> taken;
    for (const sim::LevelRow& row : sim::parseLevel(text)) {
        const Point cell = cellAt({row.x, row.y});
        const bool isProp = sim::kindOf(row) && !std::isnan(row.x) && !std::isnan(row.y);
        if (!isProp || taken.emplace(cell.x, cell.y).second) rows.push_back(row);
    }
    return rows;
}

void updateFlagPos(sim::Run& run) {
    run.level->winflag = getLevelLength(run.level->dyn_props) + kRunOut;
}

void buildLevel(sim::Run& run, std::string_view text) {
    run.prop_list.clear();
    run.level->dyn_props = rowsToShow(text);
    sim::calcDynProps(run);
    updateFlagPos(run);
}

void backToStart(sim::Run& run) {
    if (run.game_paused) sim::togglePause(run);
    sim::respawn(run);
    for (sim::LevelRow& row : run.level->dyn_props) row.broken = false;
    run.ransteps = 0;
    run.score = 0;
    sim::calcDynProps(run);
}

}  // namespace pomvale::levels
