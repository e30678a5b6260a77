/*
 * Runs one market room: it checks who may enter, keeps a Visitor for each member, passes messages
 * on to the room's features and tells the members what changed. A message goes to the trade desk
 * first, and only what that leaves is looked up in the action table, whose handlers get the room
 * and the sender's Visitor. The visitors map is the state the features share: a chair or machine
 * is taken exactly while some Visitor points at it. Race and auction exist only where the map has
 * them; their state is read back in the constructor and written by keepState.
 */
#include "server/rooms/market_room.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <nlohmann/json.hpp>

#include "catalog/items.h"
#include "catalog/outfit_text.h"
#include "server/backend.h"
#include "server/rooms/admission.h"
#include "server/rooms/market_room_actions.h"
#include "server/web/screen_picture.h"

namespace pomvale::server {
namespace market {
namespace {

using namespace protocol::market;
using catalog::market::kActReach;
using catalog::market::kFeetHeight;
using protocol::Integer;
using protocol::Message;
using protocol::Text;
const catalog::market::MarketMap& mapOf(const RoomSetup& setup) {
    const ListedRoom* listed = listedRoom(setup.id);
    if (!listed) throw Refusal("Room not found", "Room not found");
    return *catalog::market::marketMap(listed->map);
}

// Built once, on the first call. The keys are views of each action's type text, so that text must
// live as long as the program. If two lists name the same type, emplace keeps the one from the
// earlier list.
const std::map<std::string_view, MarketAction, std::less<>>& actions() {
    static const auto all = [] {
        std::map<std::string_view, MarketAction, std::less<>> byType;
        for (const auto& list :
             {moveActions(), socialActions(), bankActions(), slotActions(), raceActions(), auctionActions()}) {
            for (const MarketAction& action : list) byType.emplace(action.type, action);
        }
        return byType;
    }();
    return all;
}

/// A text that cannot break the records it stands in; the separators make it blank.
Text recordSafe(Text text) {
    return isRecordSafe(text) ? text : Text{};
}

/// What the member wears, each id blanked if it could break the record.
Text outfitOf(const PlayerRecord& stored) {
    catalog::Outfit outfit = stored.outfit();
    for (const catalog::Slot slot : catalog::kSlots) outfit[slot] = recordSafe(outfit[slot]);
    return catalog::encodeOutfit(outfit);
}

/// The server's own count of today's marketplace deals, or the game's if it says more: a save cannot lower it.
std::int64_t dealsToday(const Applicant& applicant, UnixTime now) {
    constexpr double kSecondsPerDay = 86400;
    const PlayerRecord& stored = applicant.record;
    // Days are counted in whole 86400-second steps from the epoch: second 86399 falls on day 0,
    // second 86400 on day 1. A saved count from another day is worth nothing, and the larger of
    // the two counts is used.
    const auto day = [&](double seconds) { return std::floor(seconds / kSecondsPerDay); };
    const int saved =
        day(stored.number("last_played")) == day(static_cast<double>(now)) ? stored.integer("deals_today") : 0;
    return std::max<std::int64_t>(saved, applicant.marketplaceDeals);
}

MapPoint feetOf(MapPoint position) {
    return {position.x, position.y + kFeetHeight};
}

double distance(MapPoint a, MapPoint b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

namespace {

/// The lasting state of the room's games as `keepState` kept it; null where there is none or it cannot be read.
nlohmann::json storedGames(const std::string& stored) {
    if (stored.empty()) return nullptr;
    // With exceptions turned off, unreadable text gives a discarded value, which is no object and
    // so ends as null here.
    nlohmann::json games = nlohmann::json::parse(stored, nullptr, false);
    return games.is_object() ? games : nullptr;
}

}  // namespace

MarketRoom::MarketRoom(const RoomSetup& setup, const catalog::market::MarketMap& map, const GameTimings& timings)
    : Room(setup), map_(map) {
    if (screenPictureEvery() > Millis{}) screenTimer_ = after(screenPictureEvery(), [this] { nextScreenPicture(); });
    const nlohmann::json games = storedGames(setup.storedState);
    // A missing part becomes a null value, with which the race or auction starts as if nothing had
    // been saved.
    const auto part = [&](std::string_view key) {
        return games.is_object() && games.contains(key) ? games.at(key) : nlohmann::json();
    };
    if (map_.object(ObjectType::RaceTable, 0)) race_ = std::make_unique<RaceTable>(*this, part("race"), timings.race);
    if (map_.object(ObjectType::BidSpot, 0))
        auction_ = std::make_unique<AuctionStand>(*this, part("auction"), timings.auction);
}

// The cast drops fractions, so a period shorter than one Millis becomes zero, and the constructor
// then starts no screen timer.
Millis MarketRoom::screenPictureEvery() const {
    return std::chrono::duration_cast<Millis>(backend().options.screenPictureEvery);
}

MarketRoom::MarketRoom(const RoomSetup& setup)
    : MarketRoom(setup, mapOf(setup), setup.backend.options.quickMarketGames ? kQuickGames : GameTimings{}) {}

// Both games are written together, under the same keys that the constructor reads. A change to a
// key here must be made there too, or the state is not found after a restart.
void MarketRoom::keepState() const {
    nlohmann::json games = nlohmann::json::object();
    if (race_) games["race"] = race_->saved();
    if (auction_) games["auction"] = auction_->saved();
    saveState(games.dump());
}

void MarketRoom::admit(const Applicant& applicant) {
    refuseIfBanned(applicant);
    const bool hasPass = applicant.owns(kTradingPass);
    const std::size_t present = members().size();
    // A full-room key lifts this limit only; the two pass checks below still apply to its holder.
    if (present >= kCapacity && std::ranges::none_of(kFullRoomKeys, [&](auto key) { return applicant.owns(key); }))
        throw Refusal("Room full", std::string(kRoomFullText));
    if (!hasPass && present >= kPassMembers) throw Refusal("Pass needed", std::string(kNeedPassCrowded));
    if (!hasPass && dealsToday(applicant, backend().clock.unixTime()) >= kPassDeals)
        throw Refusal("Pass needed", std::string(kNeedPassDeals));
}

void MarketRoom::onJoin(Member& member, const Applicant& applicant) {
    const PlayerRecord& stored = applicant.record;
    const Text skin = stored.text("skin");
    const MapPoint spawn = nextSpawn();
    // Who the member is comes from the login; what the game put in the join data is not read.
    protocol::market::PlayerRecord record{
        .id = member.id(),
        .posX = std::lround(spawn.x),
        .posY = std::lround(spawn.y),
        .uid = member.player().userId(),
        .mp_permissions = stored.permission(),
        .fbname = member.player().name,
        .skin = catalog::kindOf(skin) == catalog::ItemKind::Skin ? recordSafe(skin) : Text{},
        .outfit = outfitOf(stored),
        .level = stored.integer("level", 1),
        .prestige = stored.integer("prestige"),
    };

    std::vector<protocol::market::PlayerRecord> present;
    // Collected before the joiner is added to the visitors, so the list holds only the others. The
    // joiner gets its own arrival separately, then the replay, and the rest of the room hears of
    // it last.
    for (const auto& [id, visitor] : visitors_) present.push_back(visitor.record);
    member.send(joined(member.id(), present));
    member.send(kMap(map_.number));
    visitors_[member.id()] = Visitor{.record = record};
    member.send(userJoined(record));
    replayTo(member);
    if (auction_) auction_->greet(member);
    broadcast(userJoined(record), &member);
}

// The joiner is already among the visitors, but its fresh entry has neither object nor offer, so
// nothing is replayed about itself.
void MarketRoom::replayTo(Member& joiner) const {
    for (const auto& [id, visitor] : visitors_) {
        if (!visitor.object) continue;
        switch (visitor.object->type) {
            case ObjectType::Chair: joiner.send(kSeated(id, visitor.object->number)); break;
            case ObjectType::RareSlots: joiner.send(kAtSlots(id, visitor.object->number)); break;
            case ObjectType::Banking: joiner.send(kAtBanking(id, visitor.object->number)); break;
            case ObjectType::ItemsStorage: joiner.send(kAtItemBank(id, visitor.object->number)); break;
            default: break;
        }
    }
    for (const auto& [id, visitor] : visitors_) {
        if (visitor.offer) joiner.send(kItemOffered(id, *visitor.offer));
    }
    joiner.send(kScreenPicture(screenPicture_));
    sendTradeCash(joiner);
}

void MarketRoom::onMessage(Member& sender, const Message& message) {
    const auto visitor = visitors_.find(sender.id());
    // The desk returns true for a message it has dealt with, which then reaches no action.
    // Messages from someone without a Visitor and messages of unknown type are dropped without an
    // answer.
    if (visitor == visitors_.end() || trades_.handle(visitor->second, message)) return;
    const auto action = actions().find(message.type);
    if (action == actions().end()) return;
    action->second.handle(*this, sender, visitor->second, message);
}

void MarketRoom::onLeave(Member& member) {
    // Erasing the entry also frees the chair or machine, since userOf looks only at present
    // visitors. The trade desk is told afterwards and gets just the id, as the Visitor is gone by
    // then.
    if (visitors_.erase(member.id())) broadcast(kUserLeft(member.id()));
    trades_.left(member.id());
}

Visitor* MarketRoom::visitor(int id) {
    const auto found = visitors_.find(id);
    return found == visitors_.end() ? nullptr : &found->second;
}

void MarketRoom::nextScreenPicture() {
    // Counts from 1 to kScreenPictureCount and round again: with three pictures, 1 gives 2, 2
    // gives 3, and 3 % 3 + 1 gives 1.
    screenPicture_ = screenPicture_ % kScreenPictureCount + 1;
    broadcast(kScreenPicture(screenPicture_));
    screenTimer_ = after(screenPictureEvery(), [this] { nextScreenPicture(); });
}

MapPoint MarketRoom::nextSpawn() {
    const auto& spawns = map_.spawnPoints;
    // Arrivals take the spawn points in turn: with three of them the indexes run 0, 1, 2, 0. The
    // map needs at least one, or the remainder would divide by zero.
    return spawns[spawns_++ % spawns.size()];
}

// The record's position is sent as it stands, so a caller that wants the avatar elsewhere must set
// it first. A held-up offer is kept.
void MarketRoom::standUp(Visitor& visitor) {
    visitor.activity = Activity::Free;
    visitor.object = nullptr;
    visitor.bank = {};
    visitor.slots = {};
    toAll(kPut(visitor.id(), visitor.record.posX, visitor.record.posY));
}

int MarketRoom::partOf(MapPoint position) const {
    // A reported position is cut to whole units, which may take the feet just over an edge.
    const MapPoint feet = feetOf(position);
    // The exact point is tried first, so feet inside one part are not counted to its neighbour.
    // For example, feet at x 100.6 reported as 100, with the edge at 100.4, are found by the nudge
    // to 101.
    for (const MapPoint nudge : {MapPoint{0, 0}, MapPoint{-1, 0}, MapPoint{1, 0}, MapPoint{0, -1}, MapPoint{0, 1}}) {
        if (const int part = map_.walkArea.shapeAt({feet.x + nudge.x, feet.y + nudge.y}); part >= 0) return part;
    }
    return -1;
}

bool MarketRoom::moveTo(Visitor& visitor, MapPoint position) {
    const int part = partOf(position);
    // Compares the part of the new place with that of the present one, so a step into another part
    // is refused even though that place is walkable.
    if (part < 0 || part != partOf(visitor.position())) return false;
    visitor.record.posX = std::lround(position.x);
    visitor.record.posY = std::lround(position.y);
    return true;
}

const RoomObject* MarketRoom::within(const Visitor& visitor, ObjectType type, int number) const {
    const RoomObject* object = map_.object(type, number);
    // A little beyond the game's own reach, for positions cut to whole units.
    constexpr double kSlack = 4;
    // Measured from the feet, and a distance of exactly the reach plus the slack is already too
    // far.
    if (!object || distance(feetOf(visitor.position()), object->position) >= kActReach + kSlack) return nullptr;
    return object;
}

const RoomObject* MarketRoom::nearest(const Visitor& visitor, ObjectType type) const {
    const RoomObject* best = nullptr;
    for (const RoomObject& object : map_.objects) {
        if (object.type != type || !within(visitor, type, object.number)) continue;
        // The comparison is strict, so of two objects equally far away the one listed first in the
        // map wins.
        if (!best || distance(feetOf(visitor.position()), object.position) <
                         distance(feetOf(visitor.position()), best->position))
            best = &object;
    }
    return best;
}

const Visitor* MarketRoom::userOf(const RoomObject& object) const {
    const auto found =
        std::ranges::find_if(visitors_, [&](const auto& entry) { return entry.second.object == &object; });
    return found == visitors_.end() ? nullptr : &found->second;
}

}  // namespace market

RoomType marketRoomType() {
    // A fitting prefix alone does not open a room: the constructor that takes only the setup goes
    // through mapOf, which refuses an id that listedRoom does not find.
    std::vector<std::string_view> ids;
    for (const auto& listed : protocol::market::kRooms) ids.push_back(listed.id);
    // The rooms of the room list stand open all the time, each on its own map.
    return {.name = protocol::market::kRoomType,
            .make = makeRoom<market::MarketRoom>,
            .idPrefixes = {"MarketRoom_", "BankAffiliate_", "BankItem_", "BiddingRoom_"},
            .resident = true,
            .residentIds = ids};
}

}  // namespace pomvale::server
