// Every account has one invite code. Using another player's makes the two friends.

#include "protocol/rooms/core.h"
#include "server/backend.h"
#include "server/rooms/core_room.h"
#include "server/store/accounts.h"
#include "server/store/friends.h"

namespace pomvale::server {
namespace {

using namespace protocol::core;
using protocol::Text;

// Used as a helper of handleInviteCodes: the code is read in the store and sent once the
// transaction has succeeded.
void sendOwnCode(Member& owner) {
    owner.transact([account = owner.player().id](Transaction& tx) { return accounts::inviteCode(tx, account); },
                   [&owner](const Text& code) { owner.send(kHereCode(code)); }, alertOnFailure(owner));
}

// The player is captured by value and the answers go through tellPlayer, which looks the core room
// up again. So neither side has to be present when the store is done; whoever does not hold their
// room is simply not told. A Refusal skips the middle callback, so the inviter hears nothing of a
// failed try.
void useCode(Backend& backend, const Player& player, const Text& code) {
    backend.store.transact(
        [player, code](Transaction& tx) {
            const auto inviter = accounts::findByInviteCode(tx, code);
            if (!inviter) throw Refusal("That invite code does not exist.");
            // Ids are compared before befriend is reached, so a player's own code cannot make them
            // their own friend.
            if (inviter->id == player.id) throw Refusal("That is your own code. Give it to a friend!");
            friends::befriend(tx, player, *inviter);
            return *inviter;
        },
        [&backend, player](const Player& inviter) {
            sendFriendList(backend, player);
            sendFriendList(backend, inviter);
            tellPlayer(backend, player, kAlert("You and " + inviter.name + " are now friends!"));
            tellPlayer(backend, inviter, kAlert(player.name + " used your invite code. You are now friends!"));
        },
        [&backend, player](const Refusal& refusal) { tellPlayer(backend, player, kAlert(refusal.what())); });
}

}  // namespace

bool handleInviteCodes(Member& owner, const protocol::Message& message) {
    // The first match ends the chain, and a false from both lets the room try its next handler.
    return kGetMyInviteCode.match(message, [&] { sendOwnCode(owner); }) ||
           kUseInviteCode.match(message, [&](const Text& code) { useCode(owner.backend(), owner.player(), code); });
}

}  // namespace pomvale::server
