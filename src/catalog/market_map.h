#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The four maps of the market room, read alike by the game, which draws them, and by the room server, which seats,
// moves and serves the players on them. Coordinates are those of the room: an avatar stands at its position, its feet
// 22 units lower, and every area test takes feet points.
namespace pomvale::catalog::market {

struct MapPoint {
    double x = 0, y = 0;

    bool operator==(const MapPoint&) const = default;
};

/// A closed shape: its corners in order, the last joined back to the first.
using Polygon = std::vector<MapPoint>;

/// An area made of one or more shapes; a point inside any of them is inside the area.
struct Area {
    std::vector<Polygon> shapes;

    bool contains(MapPoint point) const { return shapeAt(point) >= 0; }
    /// The first shape that holds the point; -1 for none.
    int shapeAt(MapPoint point) const;
    bool empty() const { return shapes.empty(); }
};

inline constexpr double kFeetHeight = 22;
inline constexpr double kWalkSpeed = 100;  ///< room units a second
/// A walk to an object ends close enough to act when the feet are this near the object.
inline constexpr double kActReach = 60;

enum class ObjectType {
    Chair,
    RareSlots,
    Banking,
    ItemsStorage,
    Doorman,
    VipIn,
    VipOut,
    Assistant,
    RaceTable,
    BidSpot
};

/// What pressing an object of one type does, and where its user stands.
struct ObjectKind {
    ObjectType type;
    std::string_view word;    ///< the type word that starts the object's name
    std::string_view action;  ///< the room action sent on arrival
    std::string_view label;   ///< the tooltip
    /// From the object's position to where its user stands; also the walk target's offset.
    MapPoint offset;
    /// Acts at once when pressed, without a walk.
    bool omnipresent = false;
    /// Acts at the end of any walk toward it, however far it stopped.
    bool anyDistance = false;
};

std::span<const ObjectKind> objectKinds();
const ObjectKind& kindOf(ObjectType type);
/// Null for a word that names no type.
const ObjectKind* kindNamed(std::string_view word);

/// One clickable object that the room server knows by its type and number.
struct RoomObject {
    ObjectType type;
    int number = 0;
    MapPoint position;
    /// A chair seen from behind: the seated avatar faces left, the walk target's x offset is mirrored and its y offset
    /// doubled.
    bool fromBack = false;
    /// The table of a chair: those who sit at one table chat among themselves. -1 for none.
    int group = -1;
    /// A doorman's or a stair's other side: where a player who passes is sent. Unused for other types.
    MapPoint leadsTo;
    /// A doorman's outer side, where a player who leaves the inside is sent.
    MapPoint leadsOut;

    /// "chair_3": the name by which game and server speak of it.
    std::string name() const;
};

/// The avatar position that a walk to the object aims at, given its type's offset.
MapPoint walkTarget(const RoomObject& object, MapPoint offset);
/// Where an avatar stands while it sits on the chair or uses the machine.
MapPoint userSpot(const RoomObject& object, MapPoint offset);

/// Art that stands on a map without being an action: boards, screens, the sector sign and the decor. `art` names the
/// picture; `sorted` props take part in the depth order with the avatars, the others lie behind them.
struct Prop {
    std::string_view art;
    MapPoint position;
    bool sorted = false;
    bool animated = false;
};

/// What the names of the boards and marks are in the prop and mark lists.
inline constexpr std::string_view kSectorSign = "sector_disp";
inline constexpr std::string_view kScreen1 = "screen1";
inline constexpr std::string_view kScreen2 = "screen2";
inline constexpr std::string_view kRichestBoard = "richscreen";
inline constexpr std::string_view kTopBiddersBoard = "topbidders";
inline constexpr std::string_view kRaceView = "rtview";
inline constexpr std::string_view kBidView = "bidview";

/// A point the camera turns to for a window of the room.
struct CameraMark {
    std::string_view name;
    MapPoint position;
};

struct MarketMap {
    int number = 0;
    std::string_view name;
    /// The room's extent; the camera follows the own avatar over it.
    double width = 0, height = 0;
    Area walkArea;
    /// Where players chat but do not trade; on maps without one every place counts as chillout.
    Area chilloutArea;
    Area fallOffArea;
    std::vector<RoomObject> objects;
    /// Avatar positions where joiners appear, used in turn.
    std::vector<MapPoint> spawnPoints;
    std::vector<CameraMark> cameraMarks;
    std::vector<Prop> props;

    bool inMap(MapPoint point) const { return walkArea.contains(point); }
    bool inChillout(MapPoint point) const { return chilloutArea.empty() || chilloutArea.contains(point); }
    bool inFallOffArea(MapPoint point) const { return fallOffArea.contains(point); }
    /// The banking machines of map 2 are built lower, and their users stand elsewhere.
    std::optional<MapPoint> bankingOffset;

    const RoomObject* object(ObjectType type, int number) const;
    /// The offset of the type on this map.
    MapPoint offsetOf(ObjectType type) const;
    std::optional<MapPoint> mark(std::string_view name) const;
    const Prop* prop(std::string_view art) const;
};

inline constexpr int kMapCount = 4;

/// Null for a number outside 0 to 3.
const MarketMap* marketMap(int number);

/// Whether a straight walk from `from` to `to` (feet points) stays on the walk area, tested every 4 units short of the
/// end, and is no longer than `maxDist`.
bool isReachable(const MarketMap& map, MapPoint from, MapPoint to, double maxDist);

/// "chair_3" as type and number; nothing for a name that is not of that form or whose type is unknown.
struct ObjectName {
    ObjectType type;
    int number;
};
std::optional<ObjectName> readObjectName(std::string_view name);

}  // namespace pomvale::catalog::market
