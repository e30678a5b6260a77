/*
 * Walks through every market map and checks its objects, spawn points and props against the floor,
 * then pins down the geometry with fixed points: walk targets, areas and reachability. Object
 * names are tested last. Positions are turned into feet before they are compared with the floor,
 * since that is where a figure stands.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "catalog/market_map.h"

namespace pomvale::catalog::market {
namespace {

// A position lies above the feet by `kFeetHeight`; y grows downwards, so the height is added.
MapPoint feet(MapPoint position) {
    return {position.x, position.y + kFeetHeight};
}

double distance(MapPoint a, MapPoint b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The game walks without path-finding and acts only when the walk ends near the object, so every object must be
// reachable where its walk target lies, and every user must stand on the floor.
TEST(MarketMaps, EveryObjectCanBeWalkedToAndUsed) {
    for (int m = 0; m < kMapCount; ++m) {
        const MarketMap& map = *marketMap(m);
        std::set<std::string> names;
        for (const RoomObject& object : map.objects) {
            SCOPED_TRACE(std::string(map.name) + " " + object.name());
            // `insert` reports false for a name already in the set, which is fresh for each map:
            // two maps may use the same name.
            EXPECT_TRUE(names.insert(object.name()).second) << "named twice";
            const ObjectKind& kind = kindOf(object.type);
            // An omnipresent kind has no place to walk to, so the floor and reach checks do not
            // apply.
            if (kind.omnipresent) continue;
            const MapPoint target = walkTarget(object, map.offsetOf(object.type));
            EXPECT_TRUE(map.inMap(feet(target)));
            if (!kind.anyDistance) {
                // Reach is measured from the feet at the end of the walk, not from the figure's
                // position.
                EXPECT_LT(distance(feet(target), object.position), kActReach);
            }
            EXPECT_TRUE(map.inMap(feet(userSpot(object, map.offsetOf(object.type)))));
            const bool leads = object.type == ObjectType::Doorman || object.type == ObjectType::VipIn ||
                               object.type == ObjectType::VipOut;
            // These kinds move the user elsewhere, so their destination must be on the floor too;
            // a doorman has a second one for the way out.
            if (leads) {
                EXPECT_TRUE(map.inMap(feet(object.leadsTo)));
            }
            if (object.type == ObjectType::Doorman) {
                EXPECT_TRUE(map.inMap(feet(object.leadsOut)));
            }
        }
        EXPECT_FALSE(map.spawnPoints.empty());
        for (const MapPoint spawn : map.spawnPoints) EXPECT_TRUE(map.inMap(feet(spawn))) << map.name;
        EXPECT_TRUE(map.prop(kSectorSign)) << map.name;
        for (const Prop& prop : map.props) {
            EXPECT_TRUE(prop.position.x >= 0 && prop.position.x <= map.width) << prop.art;
            EXPECT_TRUE(prop.position.y >= 0 && prop.position.y <= map.height) << prop.art;
        }
    }
    EXPECT_TRUE(marketMap(0)->mark(kRaceView));
    EXPECT_TRUE(marketMap(3)->mark(kBidView));
    // An index past either end gives no map, so callers must test the result before using it.
    EXPECT_FALSE(marketMap(4));
    EXPECT_FALSE(marketMap(-1));
}

// The same chair at y 200 sends a walker to 193 from the front but to 175 from behind. The user
// then sits at 182, 7 below that walk target.
TEST(MarketMaps, WalkTargetsFollowTheChairsFacing) {
    const RoomObject front{.type = ObjectType::Chair, .number = 0, .position = {100, 200}};
    RoomObject back = front;
    back.fromBack = true;
    const MapPoint offset = kindOf(ObjectType::Chair).offset;
    EXPECT_EQ(walkTarget(front, offset), (MapPoint{100, 193}));
    EXPECT_EQ(walkTarget(back, offset), (MapPoint{100, 175}));
    EXPECT_EQ(userSpot(back, offset), (MapPoint{100, 182}));
    // A map can place the same kind differently, so the offset has to come from the map and not
    // from the kind alone.
    EXPECT_EQ(marketMap(2)->offsetOf(ObjectType::Banking), (MapPoint{14, -9}));
    EXPECT_EQ(marketMap(1)->offsetOf(ObjectType::Banking), (MapPoint{9, 16}));
}

TEST(MarketMaps, AreasOffMapZeroAreAllChillout) {
    const MarketMap& hall = *marketMap(0);
    EXPECT_TRUE(hall.inChillout({100, 500}));
    EXPECT_FALSE(hall.inChillout({800, 500}));
    for (int m = 1; m < kMapCount; ++m) {
        // The point lies far outside the floor, which shows that the answer there does not depend
        // on position.
        EXPECT_TRUE(marketMap(m)->inChillout({-500, -500}));
        EXPECT_FALSE(marketMap(m)->inFallOffArea({100, 100}));
    }
}

// The last argument limits the length of the walk. Cases that test the floor stay within that
// limit, so that distance cannot be the cause of a refusal.
TEST(MarketMaps, ReachabilityTestsTheWayButNotItsEnd) {
    const MarketMap& hall = *marketMap(0);
    // Closer than 4: no point is tested, even off the floor.
    EXPECT_TRUE(isReachable(hall, {0, 0}, {3, 0}, 220));
    // The start is tested.
    EXPECT_FALSE(isReachable(hall, {0, 0}, {100, 400}, 1000));
    // The end is not: a walk from the floor to just outside it.
    EXPECT_TRUE(isReachable(hall, {100, 760}, {100, 772}, 220));
    // 300 units exceed the limit of 220, while the 200 of the next walk do not.
    EXPECT_FALSE(isReachable(hall, {100, 500}, {400, 500}, 220));
    EXPECT_TRUE(isReachable(hall, {100, 500}, {300, 500}, 220));
    // The wall between the hall and the lounge.
    EXPECT_FALSE(isReachable(hall, {1000, 450}, {1000, 300}, 220));
}

// A valid name is a known word, an underscore and a number made of digits to the very end; `table`
// is no such word.
TEST(MarketMaps, ObjectNames) {
    struct Case {
        std::string_view name;
        bool valid;
    };
    for (const auto& [name, valid] : std::initializer_list<Case>{{"chair_3", true},
                                                                 {"bidspot_0", true},
                                                                 {"chair", false},
                                                                 {"chair_", false},
                                                                 {"chair_x", false},
                                                                 {"chair_-1", false},
                                                                 {"chair_3x", false},
                                                                 {"table_1", false},
                                                                 {"_1", false}}) {
        EXPECT_EQ(readObjectName(name).has_value(), valid) << name;
    }
    const auto read = readObjectName("rareslots_12");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->type, ObjectType::RareSlots);
    EXPECT_EQ(read->number, 12);
    // The lookup must return the table's own entry, as addresses are compared; the loop therefore
    // takes each kind by reference.
    for (const ObjectKind& kind : objectKinds()) EXPECT_EQ(kindNamed(kind.word), &kind);
}

}  // namespace
}  // namespace pomvale::catalog::market
