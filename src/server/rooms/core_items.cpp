// Throwing an item away, and turning gift codes and chest codes into items.

#include <fmt/format.h>

#include "catalog/chests.h"
#include "protocol/rooms/items.h"
#include "server/backend.h"
#include "server/rooms/core_room.h"
#include "server/store/codes.h"
#include "server/store/vault.h"

namespace pomvale::server {
namespace {

using namespace protocol::core;
using protocol::Message;
using protocol::Text;

/// Runs `work(Transaction&, AccountId)` for the owner and sends the message that it returns.
void answerFromStore(Member& owner, auto work) {
    // The answer is built inside the transaction but sent from the success callback. If the work
    // throws a Refusal, the owner gets the alert in its place, not both.
    owner.transact([work, account = owner.player().id](Transaction& tx) -> Message { return work(tx, account); },
                   [&owner](const Message& answer) { owner.send(answer); }, alertOnFailure(owner));
}

/// The same for work on codes, which is counted against the guesser's address too.
void answerCodeFromStore(Member& owner, auto work) {
    // Account and address are read here, before the store runs, so the work needs nothing from the
    // Member.
    owner.transact([work, guesser = codes::Guesser{owner.player().id, owner.peerAddress()}](
                       Transaction& tx) -> Message { return work(tx, guesser); },
                   [&owner](const Message& answer) { owner.send(answer); }, alertOnFailure(owner));
}

void deleteItem(Member& owner, const Text& item) {
    answerFromStore(owner, [item](Transaction& tx, AccountId account) {
        // A count of -1 takes one copy and leaves the others. The confirmation below is returned
        // only if this change did not throw.
        vault::change(tx, account, {.item = item, .count = -1}, "delete");
        return kItemDeleted(item);
    });
}

void redeemGift(Member& owner, const Text& code) {
    answerCodeFromStore(owner, [code](Transaction& tx, const codes::Guesser& guesser) {
        const auto gift = codes::redeemGift(tx, guesser, code);
        // A wrong or used code is an ordinary answer and not a Refusal. A Refusal would give up
        // the transaction, and with it whatever the store wrote there about the guess.
        if (!gift) return kGiftInvalid();
        return gift->usedBefore ? kGiftAlreadyRedeemed() : kGiftRedeemed(gift->item);
    });
}

void showChest(Member& owner, const Text& kind) {
    const catalog::Chest* chest = catalog::findChest(kind);
    // The ids are joined with semicolons, so items a and b give "a;b". An unknown kind is answered
    // with empty contents and not with an alert.
    owner.send(kChestContents(chest ? fmt::format("{}", fmt::join(chest->items, ";")) : ""));
}

void redeemChest(Member& owner, const Text& kind, const Text& code) {
    const catalog::Chest* chest = catalog::findChest(kind);
    // This check must come before the draw, which reads the chest's items.
    if (!chest) return owner.send(kChestOutcome(Text(kForgedChestRequest), ""));
    // Both bounds are inclusive, hence the minus one: four items give an index from 0 to 3. The
    // chest must hold at least one item, as 0 - 1 would wrap round to a huge bound.
    std::uniform_int_distribution<std::size_t> anyItem(0, chest->items.size() - 1);
    // The prize is drawn before the code is looked at, so the store work captures a finished value
    // and leaves the backend's generator alone. With a wrong code the prize is dropped and the
    // outcome names none.
    const Text prize(chest->items[anyItem(owner.backend().random)]);
    answerCodeFromStore(owner, [kind, code, prize](Transaction& tx, const codes::Guesser& guesser) {
        return codes::redeemChest(tx, guesser, kind, code, prize) ? kChestOutcome(Text(kChestOpened), prize)
                                                                  : kChestOutcome(Text(kNoSuchChestCode), "");
    });
}

}  // namespace

bool handleItems(Member& owner, const Message& message) {
    return kDeleteItem.match(message, [&](const Text& item) { deleteItem(owner, item); }) ||
           kCheckGiftCode.match(message, [&](const Text& code) { redeemGift(owner, code); }) ||
           kOpenChest.match(message, [&](const Text& kind) { showChest(owner, kind); }) ||
           kRedeemChest.match(message, [&](const Text& kind, const Text& code) { redeemChest(owner, kind, code); });
}

}  // namespace pomvale::server
