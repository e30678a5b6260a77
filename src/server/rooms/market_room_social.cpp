// Chat, gestures and held-up items of the market room.

#include <algorithm>

#include "catalog/items.h"
#include "protocol/utf8.h"
#include "server/backend.h"
#include "server/rooms/market_room_actions.h"
#include "server/store/vault.h"

namespace pomvale::server::market {
namespace {

using namespace protocol::market;
using protocol::Integer;
using protocol::Message;
using protocol::Text;

/// In a trade, the line reaches the two traders only; at a table, those at that table; anywhere else, the room.
void chat(MarketRoom& room, Member&, Visitor& visitor, const Message& message) {
    // Length is counted in code points, so accented letters and emoji don't use up the limit by
    // their bytes. The checks stop at the first that fails, so an empty or overlong line never
    // reaches visitor.chat.passes.
    kSendChat.match(message, [&](const Text& text) {
        if (text.empty() || protocol::utf8::codePoints(text) > kMaxChatLetters ||
            !visitor.chat.passes(text, room.backend().clock.now()))
            return;
        // This comes before the seat test. partnerOf gives nothing once a trade is done, so during
        // the closing handshake a line already goes to the whole room.
        if (const auto partner = room.trades().partnerOf(visitor.id())) {
            for (const int to : {visitor.id(), *partner}) {
                if (Member* trader = room.memberWithId(to)) trader->send(kTableChat(visitor.id(), text));
            }
            return;
        }
        if (visitor.activity != Activity::Seated || !visitor.object) {
            room.toAll(kChat(visitor.id(), text));
            return;
        }
        // A negative group matches nobody else: with -1 the line comes back to the speaker alone,
        // while with 3 it reaches everyone seated on a chair of group 3.
        const int table = visitor.object->group;
        for (const auto& member : room.members()) {
            const Visitor* other = room.visitor(member->id());
            if (other && other->activity == Activity::Seated && other->object &&
                (other == &visitor || (table >= 0 && other->object->group == table)))
                member->send(kTableChat(visitor.id(), text));
        }
    });
}

/// Played where the room knows the member to stand, whatever place the game sends.
void gesture(MarketRoom& room, Member&, Visitor& visitor, const Message& message) {
    kSendGesture.match(message, [&](const Text& name, Integer, Integer) {
        if (visitor.activity != Activity::Free || !isGesture(name)) return;
        room.toAll(kGesture(visitor.id(), name, visitor.record.posX, visitor.record.posY));
    });
}

// The vault answers later, so the callback takes the id rather than the Visitor, and looks the
// member up again in case it has left meanwhile.
void offerItem(MarketRoom& room, Member& member, Visitor& visitor, const Message& message) {
    kOfferItem.match(message, [&](const Text& item) {
        if (!catalog::kindOf(item)) return;
        const int id = visitor.id();
        member.transact(
            [account = member.player().id, item](Transaction& tx) { return vault::count(tx, account, item) > 0; },
            [&room, id, item](bool owned) {
                Visitor* offering = room.visitor(id);
                // Holding up the item already shown is not announced again; a different item
                // replaces it. A refused check leaves the earlier offer as it was.
                if (!owned || !offering || offering->offer == item) return;
                offering->offer = item;
                room.toAll(kItemOffered(id, item));
            },
            [](const Refusal&) {});
    });
}

// Without an offer nothing is sent, so repeated stops stay silent.
void stopOffer(MarketRoom& room, Member&, Visitor& visitor, const Message&) {
    if (!visitor.offer) return;
    visitor.offer.reset();
    room.toAll(kOfferStopped(visitor.id()));
}

}  // namespace

std::vector<MarketAction> socialActions() {
    return {
        {kSendChat.type, chat},
        {kSendGesture.type, gesture},
        {kOfferItem.type, offerItem},
        {kStopOffer.type, stopOffer},
    };
}

}  // namespace pomvale::server::market
