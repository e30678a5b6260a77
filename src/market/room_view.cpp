/*
 * Turns a market map into display nodes: floor tiles, then props, then the objects of the room.
 * Each build() first removes what the last one added, so a room can be laid out again on the same
 * view. built_ holds all those nodes for removal, while objects, sortedProps, boards and screens
 * point to some of the same nodes and are therefore cleared along with it. Pointers taken from
 * these lists or from object() must not be kept across a build().
 */
#include "market/room_view.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "figure/skeleton.h"
#include "market/decor.h"
#include "protocol/names.h"
#include "ui/theme.h"

namespace pomvale::market {
namespace {

using catalog::market::MarketMap;
using catalog::market::ObjectType;
using catalog::market::RoomObject;

/// The maps are drawn in squares of this many units, so that no bitmap of them grows too large when the camera is
/// close.
constexpr int kMapTile = 100;
// The one animated prop that is built by addAnimatedProp() even when a still picture of it is
// found.
constexpr std::string_view kAquarium = "market/decor/aquarium";
constexpr Point kDoormanAt{4, -8};

// The look depends on more than the type in two cases: a chair has its own flag for being seen
// from behind, while the bank's look is settled by the map, so all bank objects of one map look
// alike.
Art artOf(const MarketMap& map, const RoomObject& object) {
    switch (object.type) {
        case ObjectType::Chair: return object.fromBack ? "market/objects/chair_back"_art : "market/objects/chair"_art;
        case ObjectType::RareSlots: return "market/objects/slot_machine"_art;
        case ObjectType::Banking:
            return map.bankingOffset ? "market/objects/bank_counter"_art : "market/objects/bank_machine"_art;
        case ObjectType::ItemsStorage: return "market/objects/item_storage"_art;
        case ObjectType::Doorman: return "market/objects/doorman_rope"_art;
        case ObjectType::VipIn: return "market/objects/lift_up"_art;
        case ObjectType::VipOut: return "market/objects/lift_down"_art;
        case ObjectType::Assistant: return "market/objects/assistant"_art;
        case ObjectType::RaceTable: return "market/objects/race_table"_art;
        case ObjectType::BidSpot: return "market/objects/auction_stand"_art;
    }
    return {};
}

// The sector sign is a placeholder whose picture is chosen by the sector's name; other props name
// their art themselves. The result can be empty, and build() tests for that.
Art artOfProp(std::string_view art, const std::string& sector) {
    using namespace catalog::market;
    if (art == kSectorSign) return Art::find("market/signs/sector_" + sector);
    return Art::find(art);
}

/// The board that the prop is, if it is one.
std::optional<std::pair<Art, RankingBoard::Ranking>> boardOf(std::string_view art) {
    using namespace catalog::market;
    if (art == kRichestBoard)
        return std::pair{"market/objects/rich_board"_art,
                         RankingBoard::Ranking{protocol::kBankTable, protocol::kBankTopIndex, "balance"}};
    if (art == kTopBiddersBoard)
        return std::pair{"market/objects/bidders_board"_art,
                         RankingBoard::Ranking{protocol::kMainTable, protocol::kTopBidIndex, "bids"}};
    return std::nullopt;
}

}  // namespace

RoomObjectClip::RoomObjectClip(Place place, const RoomObject& object, Art art)
    : Picture(std::move(place), std::move(art)), object(object) {}

void RoomView::build(const MarketMap& shown, const std::string& sector) {
    for (const Ref<Node>& node : built_) node.remove();
    built_.clear();
    objects.clear();
    sortedProps.clear();
    boards.clear();
    screens.clear();
    // Only the address is kept, so the map has to outlive its use through this pointer.
    map = &shown;

    // The loops run while a tile's near edge lies inside the map, so a width of 250 gives columns
    // 0, 1 and 2, the last only partly covered. A tile without art is skipped.
    for (int column = 0; column * kMapTile < shown.width; ++column) {
        for (int row = 0; row * kMapTile < shown.height; ++row) {
            const Art tile = Art::find(fmt::format("market/maps/{}/{}_{}", shown.name, column, row));
            if (tile) built_.push_back(background.add<Picture>("floor", {}, tile));
        }
    }
    for (const auto& prop : shown.props) {
        Node& parent = prop.sorted ? band : background;
        // Every screen and board goes into built_, but only those in the band go into sortedProps
        // as well.
        const auto keep = [&](Node& node) {
            built_.push_back(node);
            if (prop.sorted) sortedProps.push_back(&node);
        };
        const Point at{prop.position.x, prop.position.y};
        if (prop.art == catalog::market::kScreen1 || prop.art == catalog::market::kScreen2) {
            auto& screen = parent.add<BroadScreen>(std::string(prop.art), at);
            screens.push_back(&screen);
            keep(screen);
            continue;
        }
        // Screens and boards are recognised before any art is looked up, since they are live nodes
        // rather than plain pictures.
        if (const auto board = boardOf(prop.art)) {
            auto& added = parent.add<RankingBoard>(std::string(prop.art), at, board->first, board->second);
            boards.push_back(&added);
            keep(added);
            continue;
        }
        const Art art = artOfProp(prop.art, sector);
        // An animated prop that has a still picture falls through and is drawn as that picture,
        // unless it is the aquarium.
        if (prop.animated && (!art || prop.art == kAquarium)) {
            // The seed comes from the prop's place, so a prop gets the same seed at each build: at
            // 12, 30 it is 12 * 100 + 30 = 1230.
            Random chance{static_cast<std::uint64_t>(prop.position.x * kMapTile + prop.position.y)};
            Node* decor = addAnimatedProp(parent, prop.art, {prop.position.x, prop.position.y}, chance);
            if (!decor) continue;
            decor->pointerEnabled = false;
            built_.push_back(*decor);
            if (prop.sorted) sortedProps.push_back(decor);
            continue;
        }
        if (!art) continue;
        auto& picture = parent.add<Picture>(std::string(prop.art == catalog::market::kSectorSign ? "sector_disp" : ""),
                                            {prop.position.x, prop.position.y}, art);
        picture.pointerEnabled = false;
        built_.push_back(picture);
        if (prop.sorted) sortedProps.push_back(&picture);
    }
    for (const RoomObject& object : shown.objects) {
        auto& clip = band.add<RoomObjectClip>(object.name(), {object.position.x, object.position.y}, object,
                                              artOf(shown, object));
        if (object.type == ObjectType::Doorman) {
            auto& doorman = clip.add<figure::Figure>("anims", kDoormanAt);
            doorman.setScale(figure::kMarketScale);
            // setScale() comes first and the negative scaleX after it, which mirrors the figure;
            // the other way round, the mirroring would be lost.
            doorman.scaleX = -figure::kMarketScale;
            doorman.show(catalog::Pose::DoormanRest, 1);
            doorman.pointerEnabled = false;
            clip.doorman = &doorman;
        }
        objects.push_back(&clip);
        // The doorman is a child of the clip, so keeping the clip is enough to remove both.
        built_.push_back(clip);
    }
    // A target marked on the previous map means nothing on this one.
    runtarget.visible = false;
    runtarget.pointerEnabled = false;
    // The order of these calls is the stacking order: each goes in front of the one before, so
    // bubbles end up over labels, labels over the band, and the band over the run target.
    runtarget.toFront();
    band.toFront();
    labels.toFront();
    bubbles.toFront();
}

// Gives the first object with this type and number, or null when the map has none, so callers must
// test the result.
RoomObjectClip* RoomView::object(catalog::market::ObjectType type, int number) const {
    const auto found = std::ranges::find_if(objects, [&](const RoomObjectClip* clip) {
        return clip->object.type == type && clip->object.number == number;
    });
    return found == objects.end() ? nullptr : *found;
}

}  // namespace pomvale::market
