/*
 * Answers geometry and lookup questions about a market map: whether a point lies in an area, where
 * a walk to an object ends, which object a name means. Area tests pass through Area::shapeAt to
 * the even-odd test, and isReachable repeats them along a line. Facts about object types come from
 * one constant table, read by position or by word. Nothing here changes a map; object and prop
 * lookups return pointers into its vectors, so adding or removing entries there can leave such
 * pointers dangling.
 */
#include "catalog/market_map.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace pomvale::catalog::market {
namespace {

// Rows must stand in the order of ObjectType, because kindOf uses the enum value as the index:
// Banking is 2 and takes the third row.
constexpr std::array<ObjectKind, 10> kKinds{{
    {ObjectType::Chair, "chair", "sit", "Sit down", {0, -18}},
    {ObjectType::RareSlots, "rareslots", "playslots", "Play", {30, -8}},
    {ObjectType::Banking, "banking", "gobanking", "Banking", {9, 16}},
    {ObjectType::ItemsStorage, "itemsstorage", "goitembanks", "Item Bank", {10, -10}},
    {ObjectType::Doorman, "doorman", "pass", "Pass", {-12, -19}},
    {ObjectType::VipIn, "vipin", "getup", "Get Up", {10, -10}},
    {ObjectType::VipOut, "vipout", "getdown", "Get Down", {10, -10}},
    {ObjectType::Assistant, "assistant", "bankhelp", "Get Help", {0, 0}},
    {ObjectType::RaceTable, "racetable", "playracetable", "Bet", {0, 0}, false, true},
    {ObjectType::BidSpot, "bidspot", "startbid", "Bid", {0, 0}, true},
}};

bool inside(const Polygon& shape, MapPoint point) {
    // Even-odd rule: count the edges that a ray to the right crosses.
    bool in = false;
    for (std::size_t i = 0, j = shape.size() - 1; i < shape.size(); j = i++) {
        const MapPoint a = shape[i], b = shape[j];
        // An edge counts only if its ends lie on different sides of the point's height, which also
        // keeps level edges, and so a zero divisor, out of the division. In the hall from (30,
        // 338) to (870, 625), points on the left and top edges are inside, those on the right and
        // bottom edges outside.
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

}  // namespace

int Area::shapeAt(MapPoint point) const {
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        if (shapes[i].size() >= 3 && inside(shapes[i], point)) return static_cast<int>(i);
    }
    return -1;
}

std::span<const ObjectKind> objectKinds() {
    return kKinds;
}

const ObjectKind& kindOf(ObjectType type) {
    return kKinds[static_cast<std::size_t>(type)];
}

const ObjectKind* kindNamed(std::string_view word) {
    const auto found = std::ranges::find(kKinds, word, &ObjectKind::word);
    return found == kKinds.end() ? nullptr : &*found;
}

std::string RoomObject::name() const {
    return std::string(kindOf(type).word) + "_" + std::to_string(number);
}

// A back-view chair at (118, 445) with offset (0, -18) gives y = 445 - 36 + 11 = 420; a front-view
// one gives 445 - 18 + 11 = 438.
MapPoint walkTarget(const RoomObject& object, MapPoint offset) {
    const double s = object.fromBack ? -1 : 1, k = object.fromBack ? 2 : 1;
    return {object.position.x + offset.x * s, object.position.y + offset.y * k + kFeetHeight / 2};
}

// Unlike walkTarget, this neither mirrors nor doubles the offset for fromBack, and adds no share
// of the feet height.
MapPoint userSpot(const RoomObject& object, MapPoint offset) {
    return {object.position.x + offset.x, object.position.y + offset.y};
}

const RoomObject* MarketMap::object(ObjectType type, int number) const {
    const auto found =
        std::ranges::find_if(objects, [&](const RoomObject& o) { return o.type == type && o.number == number; });
    return found == objects.end() ? nullptr : &*found;
}

MapPoint MarketMap::offsetOf(ObjectType type) const {
    if (type == ObjectType::Banking && bankingOffset) return *bankingOffset;
    return kindOf(type).offset;
}

std::optional<MapPoint> MarketMap::mark(std::string_view name) const {
    const auto found = std::ranges::find(cameraMarks, name, &CameraMark::name);
    if (found == cameraMarks.end()) return std::nullopt;
    return found->position;
}

const Prop* MarketMap::prop(std::string_view art) const {
    const auto found = std::ranges::find(props, art, &Prop::art);
    return found == props.end() ? nullptr : &*found;
}

bool isReachable(const MarketMap& map, MapPoint from, MapPoint to, double maxDist) {
    const double d = std::hypot(to.x - from.x, to.y - from.y);
    if (d > maxDist) return false;
    // Rounding down keeps the steps at least 4 units long: a walk of 10 gives n = 2, with tests at
    // 0 and 5. Below 4 units n is 0, so only the distance decides.
    const int n = static_cast<int>(std::floor(d / 4));
    for (int i = 0; i < n; ++i) {
        const double f = static_cast<double>(i) / n;
        if (!map.inMap({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f})) return false;
    }
    return true;
}

std::optional<ObjectName> readObjectName(std::string_view name) {
    const auto cut = name.find('_');
    if (cut == name.npos) return std::nullopt;
    const ObjectKind* kind = kindNamed(name.substr(0, cut));
    const std::string_view digits = name.substr(cut + 1);
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole rest must be a number: "chair_" fails with an error, "chair_3x" stops before the
    // end, and "chair_-1" parses but is negative.
    if (!kind || error != std::errc{} || end != digits.data() + digits.size() || number < 0) return std::nullopt;
    return ObjectName{kind->type, number};
}

}  // namespace pomvale::catalog::market
