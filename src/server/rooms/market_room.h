#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "catalog/market_map.h"
#include "protocol/rooms/market.h"
#include "server/rooms/chat_gate.h"
#include "server/rooms/market_auction.h"
#include "server/rooms/market_race.h"
#include "server/rooms/market_trade.h"
#include "server/rooms/market_visit.h"
#include "server/rooms/room.h"
#include "server/rooms/room_type.h"

namespace pomvale::server {

RoomType marketRoomType();

namespace market {

using catalog::market::MapPoint;
using catalog::market::ObjectType;
using catalog::market::RoomObject;

/// What a member is doing, which decides what it may do next. Walking, gestures and object actions are for the free.
enum class Activity { Free, Seated, AtMachine, Trading, Busy };

/// A member of a market room as the room keeps it. Its record's position is the last one the member reported.
struct Visitor {
    protocol::market::PlayerRecord record;
    Activity activity = Activity::Free;
    /// The chair while seated, the machine while at one.
    const RoomObject* object = nullptr;
    std::optional<protocol::Text> offer;
    ChatGate chat;
    BankVisit bank;
    SlotVisit slots;

    int id() const { return static_cast<int>(record.id); }
    MapPoint position() const { return {static_cast<double>(record.posX), static_cast<double>(record.posY)}; }
};

/// The pace of the room's race and auction: the game's by default.
struct GameTimings {
    RaceTimings race;
    AuctionTimings auction;
};

/// A pace at which a minute on the wall clock sees several races and auctions, for tests and benchmarks
/// (`Options::quickMarketGames`). What the room does between these waits is the game's.
inline constexpr GameTimings kQuickGames{
    .race = {.countdownSeconds = 1, .preparing = Millis{500}},
    .auction = {.betweenAuctions = Millis{5'000}, .soldAfterLastBid = Millis{1'000}, .unsoldAfter = Millis{10'000}},
};

class MarketRoom;

/// The handling of one message type from a member of the room.
struct MarketAction {
    std::string_view type;
    void (*handle)(MarketRoom&, Member&, Visitor&, const protocol::Message&);
};

/// One market room: players walk, sit at its tables, pass its doorman and climb its stairs, chat, gesture and hold up
/// items. The room keeps who is where and tells everybody; it answers nothing that the map or the member's state
/// does not allow. Each of its features is a file with a list of actions (market_room_actions.h).
class MarketRoom : public Room {
public:
    /// One of the listed rooms, on its map.
    explicit MarketRoom(const RoomSetup& setup);
    /// A room under any id, on the given map, with a race table and an auction stand where the map has them: for
    /// measuring the server, which may also play them faster.
    MarketRoom(const RoomSetup& setup, const catalog::market::MarketMap& map, const GameTimings& timings = {});

    const catalog::market::MarketMap& map() const { return map_; }
    const std::map<int, Visitor>& visitors() const { return visitors_; }
    /// Null for one who has left.
    Visitor* visitor(int id);

    /// Sends to every member, the sender included.
    void toAll(const protocol::Message& message) const { broadcast(message); }
    /// Frees the member's chair or machine, and tells everybody where its avatar stands again.
    void standUp(Visitor& visitor);
    /// Where the member's avatar stands from now on; false, and nothing changes, for a place off the member's part
    /// of the walk area.
    bool moveTo(Visitor& visitor, MapPoint position);
    /// The object of that type and number if this map has it and the member's feet are within reach of it.
    const RoomObject* within(const Visitor& visitor, ObjectType type, int number) const;
    /// The nearest object of the type within reach of the member's feet.
    const RoomObject* nearest(const Visitor& visitor, ObjectType type) const;
    /// Who uses the chair or machine; null if it is free.
    const Visitor* userOf(const RoomObject& object) const;
    /// The shape of the walk area in which the member's feet are, -1 for none.
    int partOf(MapPoint position) const;

    const TradeDesk& trades() const { return trades_; }
    /// The room's timers and dice, for its features.
    [[nodiscard]] Timer later(Millis delay, Task task) const { return after(delay, std::move(task)); }
    int dice(int lowest, int highest) const { return roll(lowest, highest); }
    /// Tells the member how much trade cash it can spend.
    void sendTradeCash(Member& member) const;
    /// Null on a map without a race table.
    RaceTable* race() { return race_.get(); }
    /// Null on a map without an auction stand.
    AuctionStand* auction() { return auction_.get(); }
    /// Keeps the lasting state of the room's games, which a restart picks up.
    void keepState() const;

protected:
    void admit(const Applicant& applicant) override;

private:
    void onJoin(Member& member, const Applicant& applicant) override;
    void onMessage(Member& sender, const protocol::Message& message) override;
    void onLeave(Member& member) override;

    /// What a joiner must learn after its own arrival: who sits and stands where, and what is held up.
    void replayTo(Member& joiner) const;
    MapPoint nextSpawn();
    /// The screens turn to the next picture, and everybody is told.
    void nextScreenPicture();
    Millis screenPictureEvery() const;

    const catalog::market::MarketMap& map_;
    std::map<int, Visitor> visitors_;
    std::size_t spawns_ = 0;
    protocol::Integer screenPicture_ = 1;
    Timer screenTimer_;
    TradeDesk trades_{*this};
    std::unique_ptr<RaceTable> race_;
    std::unique_ptr<AuctionStand> auction_;
};

}  // namespace market
}  // namespace pomvale::server
