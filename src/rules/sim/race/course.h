#pragma once

#include <vector>

#include "rules/sim/core/entity_groups.h"

namespace pomvale::sim {

struct World;

inline constexpr std::size_t kRaceGroupCount = 16;

/// The props of a race's group: a solo group without its coins. `number` is below `kRaceGroupCount`.
std::vector<GroupEntry> raceGroup(std::size_t number);

/// Lays out the obstacles of one round. Every game of a match is given the same numbers, so all run the same course.
struct Course {
    /// The group numbers, which repeat. Without any, the course is empty.
    std::vector<std::size_t> cl_map;
    /// Which of them is next.
    std::size_t cl_cprop = 0;
    /// 0 before the first group.
    double lastentgroup_x = 0;
    double lastentgroup_width = 0;
    /// Added to the gap between groups. It grows as the round goes on.
    double ent_dist_diff = -80;
};

/// A frame's work on the course: lays out the next group if the view has come near enough, and widens the gap.
void calcPropSpawn(World& world, Course& course);

}  // namespace pomvale::sim
