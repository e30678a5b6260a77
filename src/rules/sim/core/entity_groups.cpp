/*
 * Holds the prop layouts of the endless world and of the saw wall as constant tables, and exposes
 * them as spans. The public spans point straight into these arrays, so the entries are neither
 * copied nor built at start-up. A box is 40 units high, so one at posY -20 rests on the floor:
 * placeIn turns -20 into y 373, which is 20 above the floor's edge at 393. Neighbours 40 apart
 * touch edge to edge.
 */
#include "rules/sim/core/entity_groups.h"

#include <algorithm>

namespace pomvale::sim {
namespace {

using enum PropKind;
using enum Joined;

// clang-format off
constexpr GroupEntry kTwoBoxes[] = {
    {Box, 20, -20}, {Box, 20, -60}, {Coin, 20, -100},
};
constexpr GroupEntry kOneBox[] = {
    {Box, 20, -20}, {Coin, 20, -60},
};
constexpr GroupEntry kThreeBoxes[] = {
    {Box, 20, -20}, {Box, 20, -60}, {Box, 20, -100}, {Coin, 20, -140},
};
// Joined names the side on which the neighbour lies, so the leftmost box is Right and the
// rightmost is Left. The crash test in crashesInto is more lenient at a joined side, so that
// running from box to box does not count as hitting one from the side.
constexpr GroupEntry kLowRow[] = {
    {Box, 20, -20, Right}, {Box, 60, -20, Middle}, {Box, 100, -20, Middle}, {Box, 140, -20, Middle},
    {Box, 180, -20, Left},
};
constexpr GroupEntry kHangingBoxes[] = {
    {Box, 20, -60}, {Box, 20, -100},
};
constexpr GroupEntry kBoxesOnGlass[] = {
    {Glass, 20, -20}, {Box, 20, -60}, {Box, 20, -100},
};
constexpr GroupEntry kHangingSaws[] = {
    {Saw, 20, -60}, {Saw, 60, -60}, {Saw, 100, -60},
};
constexpr GroupEntry kTunnelToSaws[] = {
    {Box, 20, -100}, {Box, 20, -140}, {Box, 20, -180}, {Box, 20, -60}, {Box, 60, -60, Middle},
    {Box, 100, -60, Middle}, {Box, 140, -60, Middle}, {Box, 180, -60, Left}, {Saw, 340, -20}, {Saw, 340, -60},
};
// The column's top is at -120 and the lowest of the high saws is drawn down to -220, which leaves
// a gap of 100 units. This table has to stay at index 9 of kGroups, where kEasyWayGroup points.
constexpr GroupEntry kEasyWay[] = {
    {Box, 20, -20}, {Box, 20, -60}, {Box, 20, -100}, {Saw, 20, -240}, {Saw, 20, -280}, {Saw, 20, -320},
    {Saw, 60, -40}, {Saw, 100, -40},
};
constexpr GroupEntry kSawOnColumn[] = {
    {Box, 20, -20}, {Box, 20, -60}, {Box, 20, -100}, {Saw, 20, -140},
};
constexpr GroupEntry kHopAndSlide[] = {
    {Box, 20, -20}, {Box, 300, -60}, {Box, 300, -100}, {Box, 300, -140}, {Box, 300, -180},
};
constexpr GroupEntry kGlassGate[] = {
    {Box, 20, -60}, {Box, 20, -100}, {Box, 20, -140}, {Box, 60, -60, Middle}, {Box, 100, -60, Middle},
    {Box, 140, -60, Middle}, {Box, 180, -60, Middle}, {Box, 180, -100}, {Box, 180, -140}, {Glass, 20, -20},
    {Glass, 180, -20}, {Coin, 100, -100},
};
constexpr GroupEntry kTwoLedges[] = {
    {Box, 20, -100, Right}, {Box, 60, -100, Middle}, {Box, 100, -100, Middle}, {Box, 140, -100, Left},
    {Coin, 180, -140}, {Box, 200, -180, Right}, {Box, 240, -180, Middle}, {Box, 280, -180, Middle},
    {Box, 320, -180, Left}, {Glass, 336, -220}, {Glass, 336, -260}, {Glass, 336, -300},
};
constexpr GroupEntry kArch[] = {
    {Box, 20, -60}, {Box, 60, -100}, {Box, 100, -140, Right}, {Box, 140, -140, Middle}, {Box, 180, -140, Left},
    {Box, 220, -100}, {Box, 260, -60}, {Glass, 20, -20}, {Glass, 260, -20},
};
constexpr GroupEntry kSawPit[] = {
    {Box, 20, -20}, {Saw, 60, -20}, {Box, 100, -20},
};
constexpr GroupEntry kSkyway[] = {
    {Booster, 20, -20}, {Box, 220, -400}, {Box, 260, -400}, {Box, 300, -400}, {Box, 340, -400}, {Box, 380, -400},
    {Box, 420, -400}, {Box, 500, -350}, {Box, 540, -350}, {Box, 580, -350}, {Coin, 500, -390}, {Coin, 540, -390},
    {Coin, 580, -390}, {Box, 580, -480}, {Booster, 580, -520}, {Box, 780, -900}, {Box, 820, -900},
    {ChipSpot, 800, -940},
};
constexpr GroupEntry kGreatWall[] = {
    {Booster, 40, -20}, {Box, 220, -60}, {Box, 220, -100}, {Box, 220, -140}, {Box, 220, -180}, {Box, 220, -220},
    {Box, 220, -260}, {Box, 220, -300}, {Box, 220, -340}, {Coin, 220, -440}, {Coin, 220, -480},
};
constexpr GroupEntry kDeathWall[] = {
    {Saw, 20, -20}, {Saw, 20, -60}, {Saw, 20, -100}, {Saw, 20, -140}, {Saw, 20, -180}, {Saw, 20, -220},
    {Saw, 20, -260}, {Saw, 20, -300}, {Saw, 20, -340}, {Saw, 20, -380}, {Saw, 20, -420},
};
// clang-format on

// Three boxes come up twice as often as any other shape.
constexpr EntityGroup kGroups[] = {kTwoBoxes,     kOneBox,      kThreeBoxes,   kThreeBoxes, kLowRow,      kHangingBoxes,
                                   kBoxesOnGlass, kHangingSaws, kTunnelToSaws, kEasyWay,    kSawOnColumn, kHopAndSlide,
                                   kGlassGate,    kTwoLedges,   kArch,         kSawPit,     kSkyway,      kGreatWall};

}  // namespace

// Because of constinit, a value that needs run-time setup would not compile, so other globals may
// read these spans during their own initialisation.
constinit const std::span<const EntityGroup> entity_cont = kGroups;
constinit const EntityGroup chal_deathwall_entity = kDeathWall;

double groupWidth(EntityGroup group) {
    double width = 0;
    // An empty group gives 0. The widest entry need not be the last: kSkyway ends with a chip spot
    // at 800 but gives 820, from the box before it.
    for (const GroupEntry& entry : group) width = std::max(width, entry.posX);
    return width;
}

}  // namespace pomvale::sim
