#pragma once

#include <cstddef>
#include <span>

#include "rules/sim/core/props.h"

namespace pomvale::sim {

/// One prop of a group: `posX` from the group's x, `posY` from the floor's top edge.
struct GroupEntry {
    PropKind type;
    double posX;
    double posY;
    Joined gotbox = Joined::None;

    constexpr Vec placeIn(double groupX) const { return {groupX + posX, posY + kFloorTop}; }
};

/// An arrangement of props that is laid out as one.
using EntityGroup = std::span<const GroupEntry>;

/// The 18 groups of the endless world. Run logs name them by index, so the order is fixed.
extern const std::span<const EntityGroup> entity_cont;
/// The wall of saws that ends the daily challenge "nkick".
extern const EntityGroup chal_deathwall_entity;

/// The group with a gap between its column and its high saws, whose crossing earns "theeasyway".
inline constexpr std::size_t kEasyWayGroup = 9;

/// The largest `posX`, which leaves out the last prop's own extent.
double groupWidth(EntityGroup group);

}  // namespace pomvale::sim
