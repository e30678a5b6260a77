/*
 * Edits the rows of the level inside the shared run. An edit first checks its cell, then changes
 * rows and props together in one apply, plays a sound and ends in levelChanged, which load calls
 * too.
 */
#include "levels/editor/draft.h"

#include "levels/level_layout.h"
#include "platform/audio/mixer.h"

namespace pomvale::levels {
namespace {

/// Cells lower than this lie in the ground.
constexpr double kLowestCell = 400;
constexpr double kEditVolume = 0.6;

}  // namespace

void Draft::load(std::string_view text) {
    body_.apply([&](sim::Run& run) { buildLevel(run, text); });
    levelChanged();
}

bool Draft::canSpawnProp(Point cell) const {
    // y grows downwards, so a cell at 400 is still allowed and one at 401 is refused.
    return cell.y <= kLowestCell && !rowAt(cell);
}

void Draft::spawnDynProp(sim::PropKind kind, Point cell) {
    if (!canSpawnProp(cell)) return;
    body_.apply([&](sim::Run& run) {
        run.level->dyn_props.push_back({.x = cell.x, .y = cell.y, .kind = static_cast<double>(kind)});
        sim::calcDynProps(run);
        updateFlagPos(run);
    });
    sounds_.play("putpropsound"_sound, {.volume = kEditVolume});
    levelChanged();
}

bool Draft::canDeleteProp(Point cell) const {
    const auto row = rowAt(cell);
    // A row whose prop is not in the run's list cannot be deleted.
    return row && body_.run().prop_list.find(dyn_props()[*row].prop);
}

void Draft::deleteDynProp(Point cell) {
    if (!canDeleteProp(cell)) return;
    body_.apply([&](sim::Run& run) {
        const auto row = run.level->dyn_props.begin() + static_cast<std::ptrdiff_t>(*rowAt(cell));
        // The prop is removed first, because its handle is read from the row that the next line
        // erases.
        run.prop_list.remove(row->prop);
        run.level->dyn_props.erase(row);
        updateFlagPos(run);
    });
    sounds_.play("delpropsound"_sound, {.volume = kEditVolume});
    levelChanged();
}

std::optional<std::size_t> Draft::rowAt(Point cell) const {
    const auto& rows = dyn_props();
    const auto found = std::ranges::find(rows, cell, [](const sim::LevelRow& row) { return Point{row.x, row.y}; });
    if (found == rows.end()) return std::nullopt;
    return found - rows.begin();
}

void Draft::levelChanged() {
    // The proof goes before the signal, so listeners already find it empty.
    valid_replay.clear();
    changed.emit();
}

}  // namespace pomvale::levels
