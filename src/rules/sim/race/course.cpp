/*
 * Lays a race's course ahead of the view, one group of props at a time, from the repeating numbers
 * in `cl_map`. It draws nothing at random, so equal numbers and equal camera movement give equal
 * courses.
 */
#include "rules/sim/race/course.h"

#include "rules/sim/core/world.h"

namespace pomvale::sim {
namespace {

constexpr double kSpacingGrowth = 0.07;
/// The solo run has its column of three boxes twice. A race gives the second one a step behind it.
constexpr std::size_t kSteppedGroup = 3;
constexpr GroupEntry kStep{PropKind::Box, 60, -20};

void spawnRandProp(World& world, Course& course, double x) {
    const std::vector<GroupEntry> group = raceGroup(course.cl_map[course.cl_cprop]);
    course.cl_cprop = (course.cl_cprop + 1) % course.cl_map.size();
    for (const GroupEntry& entry : group) world.prop_list.add(entry.type, entry.placeIn(x), entry.gotbox);
    course.lastentgroup_x = x;
    course.lastentgroup_width = groupWidth(group);
}

}  // namespace

std::vector<GroupEntry> raceGroup(std::size_t number) {
    std::vector<GroupEntry> group(entity_cont[number].begin(), entity_cont[number].end());
    std::erase_if(group, [](const GroupEntry& entry) { return entry.type == PropKind::Coin; });
    if (number == kSteppedGroup) group.push_back(kStep);
    return group;
}

void calcPropSpawn(World& world, Course& course) {
    const double rightEdge = world.camera.viewX() + kViewWidth;
    const double lastEnd = course.lastentgroup_x + course.lastentgroup_width + course.ent_dist_diff;
    // The check for an empty map also guards the modulo in `spawnRandProp`.
    if (!course.cl_map.empty() && rightEdge > lastEnd + kViewWidth / 2) {
        // A group starts three quarters of a view past the last one's end, so about a quarter view
        // out of sight when this triggers.
        spawnRandProp(world, course, course.lastentgroup_x == 0 ? rightEdge : lastEnd + 0.75 * kViewWidth);
    }
    // From -80, the extra gap reaches 0 after about 1143 frames.
    course.ent_dist_diff += kSpacingGrowth;
}

}  // namespace pomvale::sim
