/*
 * Stores friend requests and acceptances, then tells the players concerned. A request is announced
 * only to an addressee in the sender's own room, while an acceptance sends both players their new
 * lists through their core rooms. That is why the accepting half stands alone, for the core room
 * to use without the sending half.
 */
#include "server/rooms/friend_requests.h"

#include "protocol/rooms/friends.h"
#include "server/backend.h"
#include "server/rooms/core_room.h"
#include "server/rooms/room.h"
#include "server/store/accounts.h"
#include "server/store/friends.h"

namespace pomvale::server {
namespace {

using namespace protocol::friends;
using protocol::Text;

void sendRequest(Member& sender, const Text& name) {
    sender.transact(
        [requester = sender.player(), name](Transaction& tx) {
            const auto addressee = accounts::find(tx, name);
            // An unknown name gives false and not a Refusal, so the sender is told nothing either
            // way.
            return addressee && friends::request(tx, requester, *addressee);
        },
        [&sender, name](bool pending) {
            // The addressee is looked up after the store is done, so the pointer is fresh and
            // someone who left meanwhile is not written to.
            Member* addressee = sender.room().memberNamed(name);
            if (pending && addressee) addressee->send(kRequest(sender.id(), sender.player().name));
        },
        [](const Refusal&) {});
}

// Both players are handled as copies, so neither needs to be present. No failure callback is
// given, so an unknown id changes nothing and sends no list.
void accept(Backend& backend, const Player& addressee, const Text& userId) {
    backend.store.transact(
        [addressee, userId](Transaction& tx) {
            const auto requester = accounts::findByUserId(tx, userId);
            if (!requester) throw Refusal("There is no such player.");
            friends::accept(tx, addressee, *requester);
            return *requester;
        },
        [&backend, addressee](const Player& requester) {
            sendFriendList(backend, addressee);
            sendFriendList(backend, requester);
        });
}

}  // namespace

bool handleFriendRequest(Member& sender, const protocol::Message& message) {
    return kSendRequest.match(message, [&](const Text& name) { sendRequest(sender, name); }) ||
           handleFriendAcceptance(sender, message);
}

bool handleFriendAcceptance(Member& sender, const protocol::Message& message) {
    return kAccept.match(message, [&](const Text& userId) { accept(sender.backend(), sender.player(), userId); });
}

}  // namespace pomvale::server
