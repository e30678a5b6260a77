/*
 * Rebuilds each market room as a still scene, peoples it with avatars and captures it whole, at
 * its camera marks and close to its objects. The builder adds the floor, then props, objects and
 * avatars, noting in one list whatever must overlap by depth, and finally reorders the nodes by
 * that list. The room must be fully built before a capture. Random numbers are seeded from the
 * map's number, so a map's crowd does not depend on the maps drawn before it.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "catalog/market_map.h"
#include "figure/figure.h"
#include "gallery/sheet.h"
#include "platform/display/picture.h"
#include "platform/paint/image.h"
#include "ui/theme.h"

namespace pomvale::gallery {
namespace {

using catalog::Pose;
namespace market = catalog::market;

constexpr int kTile = 100;
constexpr double kFeet = market::kFeetHeight;
constexpr double kScale = figure::kMarketScale;
/// Pixels a room unit for the closest camera zoom in a window twice the stage's size.
constexpr double kClosest = 3 * 2;

/// The picture of a room object.
std::string objectArt(const market::RoomObject& object, const market::MarketMap& map) {
    using enum market::ObjectType;
    // The type alone decides the picture, except that a chair also depends on the side it is seen
    // from and a bank on whether the map has a banking offset.
    switch (object.type) {
        case Chair: return object.fromBack ? "market/objects/chair_back" : "market/objects/chair";
        case RareSlots: return "market/objects/slot_machine";
        case Banking: return map.bankingOffset ? "market/objects/bank_counter" : "market/objects/bank_machine";
        case ItemsStorage: return "market/objects/item_storage";
        case Doorman: return "market/objects/doorman_rope";
        case VipIn: return "market/objects/lift_up";
        case VipOut: return "market/objects/lift_down";
        case Assistant: return "market/objects/assistant";
        case RaceTable: return "market/objects/race_table";
        case BidSpot: return "market/objects/auction_stand";
    }
    return {};
}

// Signs, screens and boards stand for fixed pictures and are matched first. Any other name is
// taken as the name of the art itself.
std::string propArt(std::string_view name) {
    if (name == market::kSectorSign) return "market/signs/sector_a";
    if (name == market::kScreen1 || name == market::kScreen2) return "market/objects/screen";
    if (name == market::kRichestBoard) return "market/objects/rich_board";
    if (name == market::kTopBiddersBoard) return "market/objects/bidders_board";
    // An animated prop's frames are its name and a number.
    if (!Art::find(name)) return fmt::format("{}_1", name);
    return std::string(name);
}

/// One thing in the depth order, keyed by the y of its feet.
struct Sorted {
    // Room y grows downwards, so a larger key is nearer to the viewer.
    double key;
    Node* node;
};

// Fills one room for one map. It keeps references to both, so they must outlive it, and build is
// meant for a fresh room, since it adds everything anew.
class RoomBuilder {
public:
    RoomBuilder(Node& room, const market::MarketMap& map) : room_(room), map_(map) {}

    void build(Random& random) {
        // Rounds up to whole tiles: a width of 250 gives columns 0, 1 and 2. Each tile is added at
        // 0,0, so its place has to come from its art.
        for (int x = 0; x * kTile < map_.width; ++x)
            for (int y = 0; y * kTile < map_.height; ++y)
                room_.add<Picture>("tile", Point{}, Art::named(fmt::format("market/maps/{}/{}_{}", map_.name, x, y)));
        for (const market::Prop& prop : map_.props) {
            auto& picture =
                room_.add<Picture>("prop", Point{prop.position.x, prop.position.y}, Art::named(propArt(prop.art)));
            // A prop that is not sorted stays where it was added, above the floor and behind
            // everything in the sorted list.
            if (prop.sorted) sorted_.push_back({prop.position.y, &picture});
        }
        for (const market::RoomObject& object : map_.objects) {
            auto& picture = room_.add<Picture>(object.name(), Point{object.position.x, object.position.y},
                                               Art::named(objectArt(object, map_)));
            sorted_.push_back({object.position.y, &picture});
            // The game puts the lever on a slot machine of its own, to pull it.
            if (object.type == market::ObjectType::RareSlots)
                picture.add<Picture>("lever", Point{17.5, -14}, "market/objects/slot_lever"_art);
            // The doorman is a separate figure beside his rope, with a depth key of his own.
            if (object.type == market::ObjectType::Doorman)
                addAvatar({object.position.x + 4, object.position.y - 8}, Pose::DoormanRest, 1,
                          {.hat = "cap", .glasses = "cool"}, random, true);
        }
        fill(random);
        // Moving the nodes to the front in rising order leaves the one with the largest y on top.
        // The sort is stable, so things at equal height keep the order in which they were added.
        std::ranges::stable_sort(sorted_, {}, &Sorted::key);
        for (const Sorted& item : sorted_) item.node->toFront();
    }

private:
    // Adds a dressed figure and enters it in the depth list. `at` is the figure's origin, not its
    // feet, and a negative horizontal scale mirrors it to face left.
    figure::Figure& addAvatar(market::MapPoint at, Pose pose, int frame, const catalog::Outfit& outfit, Random& random,
                              bool facesLeft) {
        auto& avatar = room_.add<figure::Figure>("avatar", Point{at.x, at.y});
        avatar.scaleX = facesLeft ? -kScale : kScale;
        avatar.scaleY = kScale;
        avatar.setOutfit(outfit, random);
        avatar.show(pose, frame);
        // Objects are keyed by their position, but an avatar's origin lies above its soles, so the
        // feet height is added to compare both at floor level.
        sorted_.push_back({at.y + kFeet, &avatar});
        return avatar;
    }

    /// Seats, machines and the floor taken by players in many outfits.
    void fill(Random& random) {
        static const catalog::Outfit kOutfits[] = {
            {.hat = "cap"},
            {.hat = "fez", .glasses = "cool"},
            {.hat = "sombrero", .shoes = "cowboyboots"},
            {.back = "cupidwings"},
            {.hat = "crown", .shoes = "boots"},
            {.glasses = "cool", .shoes = "blackshoes"},
            {.hat = "blackcrown"},
            {},
        };
        int n = 0;
        // Each call takes the next outfit and starts again after the last, so n also counts the
        // outfits given out so far.
        const auto outfit = [&] { return kOutfits[n++ % std::size(kOutfits)]; };
        using enum market::ObjectType;
        int chairs = 0;
        for (const market::RoomObject& object : map_.objects) {
            const market::MapPoint spot = market::userSpot(object, map_.offsetOf(object.type));
            // Every third chair stays empty: chairs 0 and 1 are taken, 2 is free, 3 and 4 are
            // taken. The type is tested first so that other objects do not advance the count.
            if (object.type == Chair && chairs++ % 3 != 2)
                addAvatar(spot, object.fromBack ? Pose::SitBack : Pose::Sit, 1 + n * 7, outfit(), random,
                          object.fromBack);
            if (object.type == RareSlots || object.type == Banking || object.type == ItemsStorage)
                if (n % 2 == 0) addAvatar(spot, n % 4 == 0 ? Pose::PullLever : Pose::Stand, 9, outfit(), random, true);
        }
        const Pose poses[] = {Pose::Walk,  Pose::Stand,       Pose::Walk, Pose::Cheer,
                              Pose::Offer, Pose::WaveGesture, Pose::Sad,  Pose::Walk};
        // Crowd the floor around the spawn points.
        for (int i = 0; i < 22; ++i) {
            // The 22 tries go round the spawn points in turn, so the map needs at least one.
            const market::MapPoint base = map_.spawnPoints[i % map_.spawnPoints.size()];
            const market::MapPoint at{base.x + random.between(-140, 140), base.y + random.between(-70, 70)};
            // The feet, not the origin, must be on the map. A rejected place is not tried again,
            // so fewer than 22 may appear.
            if (!map_.inMap({at.x, at.y + kFeet})) continue;
            addAvatar(at, poses[i % std::size(poses)], 1 + i * 5, outfit(), random, i % 3 == 0);
        }
    }

    Node& room_;
    const market::MarketMap& map_;
    std::vector<Sorted> sorted_;
};

// A picture that cannot be written throws, so a run never passes over a missing file.
void save(const Node& room, Rect area, double scale, const std::filesystem::path& file) {
    if (!Image::capture(room, area, scale, theme::kPaper).savePng(file))
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

void drawMarketMaps(const std::filesystem::path& folder) {
    for (int number = 0; number < market::kMapCount; ++number) {
        const market::MarketMap& map = *market::marketMap(number);
        Scheduler scheduler{Millis{0}};
        RecordingDesktop desktop;
        Stage stage{scheduler, desktop};
        // The added 1 gives map 0 the seed 1.
        Random random{static_cast<std::uint64_t>(number) + 1};
        Node& room = stage.add<Node>("room", Point{});
        RoomBuilder(room, map).build(random);
        save(room, {0, 0, map.width, map.height}, 1, folder / fmt::format("market_map_{}.png", number));
        // What the camera shows at each of its marks, at the mark's zoom, as a window twice the stage's size would.
        for (const market::CameraMark& mark : map.cameraMarks) {
            const double zoom = mark.name == market::kRaceView ? 2.5 : 1.6;
            // Dividing the area by the zoom and multiplying the scale by it keeps the picture's
            // size: at 1.6 the area is 375 x 281.25 and the scale 3.2, which makes 1200 x 900
            // pixels. At 2.5 it is 240 x 180 at scale 5.
            const Rect area = Rect::centred({600 / zoom, 450 / zoom}, {mark.position.x + 0.3, mark.position.y + 0.3});
            save(room, area, zoom * 2, folder / fmt::format("market_map_{}_{}.png", number, mark.name));
        }
        // The closest zoom, about each spawn point and each object.
        int shot = 0;
        for (const market::RoomObject& object : map.objects) {
            // Objects other than chairs are shown once per type number 0, and chairs at 0, 4, 8
            // and so on, which avoids many near-identical pictures.
            if (object.number != 0 && object.type != market::ObjectType::Chair) continue;
            if (object.type == market::ObjectType::Chair && object.number % 4 != 0) continue;
            // Centred 20 units above the object's position, to take in what stands there. At
            // kClosest, 200 x 150 units again make 1200 x 900 pixels.
            const Rect area = Rect::centred({200, 150}, {object.position.x, object.position.y - 20});
            save(room, area, kClosest, folder / fmt::format("market_map_{}_{}.png", number, shot++));
        }
    }
}

}  // namespace pomvale::gallery
