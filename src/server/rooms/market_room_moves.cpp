// Walking, seats, the doorman and the stairs of the market room.

#include <cmath>
#include <limits>

#include "server/rooms/market_room_actions.h"

namespace pomvale::server::market {
namespace {

using namespace protocol::market;
using protocol::Integer;
using protocol::Message;

MapPoint pointOf(Integer x, Integer y) {
    return {static_cast<double>(x), static_cast<double>(y)};
}

/// An avatar position given as whole numbers.
std::pair<Integer, Integer> whole(MapPoint point) {
    return {std::lround(point.x), std::lround(point.y)};
}

void runTo(MarketRoom& room, Member&, Visitor& visitor, const Message& message) {
    kRunTo.match(message, [&](Integer x, Integer y) {
        // The game walks straight toward the target and stops where the floor ends, so no walk crosses a wall. The
        // member stays where it last reported itself until it reports where the walk ended.
        if (visitor.activity != Activity::Free || room.partOf(pointOf(x, y)) < 0) return;
        room.toAll(kRunToOf(visitor.id(), x, y));
    });
}

void doneRun(MarketRoom& room, Member& sender, Visitor& visitor, const Message& message) {
    kDoneRun.match(message, [&](Integer x, Integer y) {
        if (visitor.activity != Activity::Free || !room.moveTo(visitor, pointOf(x, y))) return;
        room.broadcast(kPut(visitor.id(), x, y), &sender);
    });
}

void sit(MarketRoom& room, Member&, Visitor& visitor, const Message& message) {
    // The chair's place is the map's, whatever the game sends with its number.
    kSit.match(message, [&](Integer chair, Integer, Integer) {
        if (visitor.activity != Activity::Free || chair < 0 || chair > std::numeric_limits<int>::max()) return;
        const RoomObject* seat = room.within(visitor, ObjectType::Chair, static_cast<int>(chair));
        if (!seat || room.userOf(*seat)) return;  // a taken chair gets no answer
        visitor.activity = Activity::Seated;
        visitor.object = seat;
        room.toAll(kSeated(visitor.id(), seat->number));
    });
}

void leaveSeat(MarketRoom& room, Member&, Visitor& visitor, const Message&) {
    if (visitor.activity == Activity::Seated) room.standUp(visitor);
}

/// Sends the member through: a forced walk that crosses what no walk may.
void sendThrough(MarketRoom& room, Visitor& visitor, MapPoint to) {
    const auto [x, y] = whole(to);
    visitor.record.posX = x;
    visitor.record.posY = y;
    room.toAll(kForcedRun(visitor.id(), x, y));
}

void pass(MarketRoom& room, Member&, Visitor& visitor, const Message& message) {
    kPass.match(message, [&](Integer number) {
        if (visitor.activity != Activity::Free || number < 0 || number > std::numeric_limits<int>::max()) return;
        const RoomObject* doorman = room.within(visitor, ObjectType::Doorman, static_cast<int>(number));
        if (!doorman) return;
        if (visitor.record.mp_permissions <= 0) {
            room.toAll(kDoormanBlocks(doorman->number));
        } else if (room.partOf(visitor.position()) == room.partOf(doorman->leadsTo)) {
            room.toAll(kDoormanLetsOut(doorman->number));
            sendThrough(room, visitor, doorman->leadsOut);
        } else {
            room.toAll(kDoormanPasses(doorman->number));
            sendThrough(room, visitor, doorman->leadsTo);
        }
    });
}

/// The stairs take the member to their other end. Only those with a role go up.
void climb(MarketRoom& room, Member& member, Visitor& visitor, ObjectType stair) {
    if (visitor.activity != Activity::Free) return;
    const RoomObject* way = room.nearest(visitor, stair);
    if (!way) return;
    if (stair == ObjectType::VipIn && visitor.record.mp_permissions <= 0) {
        member.send(kAlert(protocol::Text(kUpstairsRefusal)));
        return;
    }
    const auto [x, y] = whole(way->leadsTo);
    visitor.record.posX = x;
    visitor.record.posY = y;
    room.toAll(kPut(visitor.id(), x, y));
}

}  // namespace

std::vector<MarketAction> moveActions() {
    return {
        {kRunTo.type, runTo},
        {kDoneRun.type, doneRun},
        {kSit.type, sit},
        {kLeaveSeat.type, leaveSeat},
        {kPass.type, pass},
        {kGetUp.type,
         [](MarketRoom& room, Member& m, Visitor& v, const Message&) { climb(room, m, v, ObjectType::VipIn); }},
        {kGetDown.type,
         [](MarketRoom& room, Member& m, Visitor& v, const Message&) { climb(room, m, v, ObjectType::VipOut); }},
    };
}

}  // namespace pomvale::server::market
