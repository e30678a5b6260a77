/*
 * Lays out what the runner meets and handles pickups and broken panes. In an endless run
 * calcPropSpawn places random groups beyond the view, going by the last group's place and width
 * kept in run.spawner. In a level run calcDynProps makes props from the level's rows instead, and
 * each of the two returns at once in the other's mode.
 */
#include "rules/sim/solo/spawner.h"

#include "rules/sim/solo/run.h"

namespace pomvale::sim {
namespace {

/// Groups are laid out this far beyond the view's right edge.
constexpr double kSpawnLead = 500;
constexpr double kChipChance = 0.2;

// A coin draws one random number here, a chip spot two and other props none, so changing the draws
// or their order changes what a given seed lays out afterwards.
void spawnProp(Run& run, const GroupEntry& entry, double groupX) {
    const Vec pos = entry.placeIn(groupX);
    if (entry.type == PropKind::Coin) {
        run.coinlist.push_back({Pickup::Kind::Coin, pos, run.random.next()});
    } else if (entry.type == PropKind::ChipSpot) {
        const auto kind = run.random.next() < kChipChance ? Pickup::Kind::Chip : Pickup::Kind::EmptySpot;
        run.coinlist.push_back({kind, pos, run.random.next()});
    } else {
        run.prop_list.add(entry.type, pos, entry.gotbox);
    }
}

/// The group has gone behind the view, with all its props.
bool left(const Run& run, const PlacedGroup& group) {
    return run.camera.hasPassed(group.x + groupWidth(entity_cont[group.index]));
}

}  // namespace

// The kind is a double, so a fraction such as 2.5 or a not-a-number equals none of these and gives
// nothing.
std::optional<PropKind> kindOf(const LevelRow& row) {
    for (const PropKind kind : {PropKind::Box, PropKind::Glass, PropKind::Saw, PropKind::Booster}) {
        if (row.kind == static_cast<int>(kind)) return kind;
    }
    return std::nullopt;
}

void calcPropSpawn(Run& run, double engineX) {
    const Spawner& spawner = run.spawner;
    if (!spawner.propSpawnEnabled || run.level) return;
    const double ahead = kSpawnLead - engineX;
    // Rearranged, a new group starts more than kViewWidth / 2 - ent_dist_diff past the last one's
    // right edge: at the starting -80, half a view plus 80.
    if (spawner.lastentgroup_width - kViewWidth / 2 - spawner.ent_dist_diff < ahead - spawner.lastentgroup_x) {
        spawnRandProp(run, kViewWidth + ahead);
    }
}

void precalcPropSpawn(Run& run) {
    // As if the view had just scrolled up to the start.
    constexpr int kSteps = 100;
    // The offset falls from camera.x + 500 to camera.x + 5 in steps of 5, so the normal spacing
    // rule applies.
    for (int i = 0; i < kSteps; ++i) calcPropSpawn(run, run.camera.x + kSpawnLead - kSpawnLead * i / kSteps);
}

void spawnRandProp(Run& run, double x) {
    const std::size_t index = run.random.below(entity_cont.size());
    spawnRandProp(run, x, entity_cont[index]);
    if (index == kEasyWayGroup) run.ach_easy_data = x;
    run.log.prop(run.now, index, x);
    // Dropping passed groups and then adding the new one at the end keeps the list oldest first.
    std::erase_if(run.spawner.placed, [&run](const PlacedGroup& group) { return left(run, group); });
    run.spawner.placed.push_back({index, x});
}

void logPlacedGroups(Run& run) {
    for (const PlacedGroup& group : run.spawner.placed) {
        if (!left(run, group)) run.log.prop(run.now, group.index, group.x);
    }
}

void spawnRandProp(Run& run, double x, EntityGroup group) {
    for (const GroupEntry& entry : group) spawnProp(run, entry, x);
    run.spawner.lastentgroup_x = x;
    run.spawner.lastentgroup_width = groupWidth(group);
}

void calcDynProps(Run& run) {
    if (!run.level) return;
    for (LevelRow& row : run.level->dyn_props) {
        const double stageX = run.camera.x + row.x;
        const bool inView = stageX > -100 && stageX < kViewWidth + 100 && std::isfinite(row.y);
        // A row in view whose prop is gone gets a new one, unless it is marked broken. A
        // not-a-number x fails the view test.
        if (!inView || row.broken || run.prop_list.find(row.prop)) continue;
        if (const auto kind = kindOf(row)) row.prop = run.prop_list.add(*kind, {row.x, row.y});
    }
}

void breakGlass(Run& run, Prop pane, bool quiet) {
    if (run.level) {
        // Without this mark calcDynProps would make the pane again while its row is in view.
        for (LevelRow& row : run.level->dyn_props) row.broken |= row.prop == pane.id;
    }
    shatterPane(run, pane, quiet ? 0.2 : 0.5);
}

void collectPickups(Run& run) {
    const Zone runner = run.player.zone();
    for (Pickup& pickup : run.coinlist) {
        // Collected pickups stay in the list, and their played cue keeps them from counting twice.
        if (pickup.kind == Pickup::Kind::EmptySpot || pickup.collected.played()) continue;
        if (!Pickup::kZone.at(pickup.pos).meets(runner)) continue;
        pickup.collected.play();
        if (pickup.kind == Pickup::Kind::Coin) {
            ++run.collected_coins;
            run.play("coin");
        } else {
            run.emit(event::ChipCollected{});
            run.play("chip");
        }
    }
}

}  // namespace pomvale::sim
