// The slot machines of the market room: a spin costs a hundredth of trade cash, and three alike win that item.

#include <chrono>
#include <limits>

#include "catalog/market_slots.h"
#include "protocol/rooms/market_bank.h"
#include "server/backend.h"
#include "server/rooms/market_room_actions.h"
#include "server/store/bank.h"
#include "server/store/vault.h"

namespace pomvale::server::market {
namespace {

using namespace protocol::market;
using namespace protocol::market::bank;
using namespace std::chrono_literals;
using protocol::Integer;
using protocol::Message;
using protocol::Text;

/// A spin in hundredths of trade cash.
constexpr std::int64_t kSpinCents = 1;
/// From a spin's "ss" to the last reel's stop in its game, which lets the player spin again 50 ms later: no spin comes
/// sooner after the last.
constexpr Millis kMachineTurns = 1450ms;
/// The longest play at one machine.
constexpr Millis kLongestPlay = 10min;
constexpr std::string_view kSpinReason = "Market slots spin", kWinReason = "Market slots win";

// AtMachine alone does not say which kind of machine is in use, so the type of the object is
// tested too, after the null check it depends on.
bool atSlots(const Visitor& visitor) {
    return visitor.activity == Activity::AtMachine && visitor.object && visitor.object->type == ObjectType::RareSlots;
}

void playSlots(MarketRoom& room, Member& member, Visitor& visitor, const Message& message) {
    kPlaySlots.match(message, [&](Integer number, Integer, Integer) {
        // The range is checked before the cast, which could otherwise turn a number too large for
        // int into that of another machine.
        if (visitor.activity != Activity::Free || number < 0 || number > std::numeric_limits<int>::max()) return;
        const RoomObject* machine = room.within(visitor, ObjectType::RareSlots, static_cast<int>(number));
        if (!machine || room.userOf(*machine)) return;  // a taken machine gets no answer
        visitor.activity = Activity::AtMachine;
        visitor.object = machine;
        // The timer keeps the id and the machine, and looks the player up when it fires. It does
        // nothing if the player has gone or is no longer at this machine.
        visitor.slots.tooLong = room.later(kLongestPlay, [&room, id = visitor.id(), machine] {
            Visitor* player = room.visitor(id);
            Member* seat = room.memberWithId(id);
            if (!player || !seat || player->object != machine) return;
            seat->send(kPlayedTooLong());
            room.standUp(*player);
        });
        room.toAll(kAtSlots(visitor.id(), machine->number));
        room.sendTradeCash(member);
    });
}

void spin(MarketRoom& room, Member& member, Visitor& visitor, const Message&) {
    if (!atSlots(visitor) || visitor.slots.spinning) return;
    const Millis now = room.backend().clock.now();
    // Measured from the moment the last result was shown: after one at 10000 ms, a spin at 11449
    // ms is dropped and one at 11450 ms is taken.
    if (visitor.slots.lastSpin && now - *visitor.slots.lastSpin < kMachineTurns) return;
    const auto reel = catalog::market::reelOf(visitor.object->number);
    std::array<std::string, 3> results;
    for (std::string& result : results) result = reel[room.dice(0, static_cast<int>(reel.size()) - 1)];
    const bool won = results[0] == results[1] && results[1] == results[2];
    // Set before the transaction starts, so a second spin sent while the first is still being paid
    // for is dropped. Both callbacks must clear it, or the player could not spin again.
    visitor.slots.spinning = true;
    const auto finished = [&room, id = visitor.id()] {
        if (Visitor* player = room.visitor(id)) player->slots.spinning = false;
    };
    // Called only on success, so a refused spin starts no waiting time.
    const auto shown = [&room, id = visitor.id()] {
        if (Visitor* player = room.visitor(id)) player->slots.lastSpin = room.backend().clock.now();
    };
    // The charge and the prize share one transaction, so neither is kept without the other. The
    // results are drawn beforehand and captured, so what is paid out is what the room sees.
    member.transact(
        [account = member.player().id, results, won](Transaction& tx) {
            vault::change(tx, account, {.tradeCash = -kSpinCents}, kSpinReason);
            if (won) vault::change(tx, account, {.item = results[0], .count = 1}, kWinReason);
            return true;
        },
        [&room, &member, id = visitor.id(), machine = visitor.object->number, results, won, finished, shown](bool) {
            finished();
            shown();
            // The room hears of a spin only once it is committed. The machine number was captured
            // at the start, since the player may have left the machine by now.
            room.toAll(kSpun(id, machine, results[0], results[1], results[2]));
            if (won) member.send(kReceivedItem());
            room.sendTradeCash(member);
        },
        [finished](const Refusal&) { finished(); });
}

// A member who is seated or at another kind of machine is not stood up by this message.
void leaveSlots(MarketRoom& room, Member&, Visitor& visitor, const Message&) {
    if (atSlots(visitor)) room.standUp(visitor);
}

}  // namespace

std::vector<MarketAction> slotActions() {
    return {
        {kPlaySlots.type, playSlots},
        {kSpin.type, spin},
        {kLeaveSlots.type, leaveSlots},
    };
}

}  // namespace pomvale::server::market
