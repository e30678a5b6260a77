/*
 * Keeps one room per player, in which the owner's requests run along a table of handlers until one
 * claims them. The room's id decides who is the owner, and visitors are let in only while the
 * owner is there. The pointer to the owner is the shared state: joining sets it, leaving clears
 * it, and the free functions at the end read it to reach players from elsewhere in the server.
 * While it is set, a timer that renews itself books the time the room is held.
 */
#include "server/rooms/core_room.h"

#include "protocol/rooms/core.h"
#include "server/backend.h"
#include "server/rooms/core_runs.h"
#include "server/rooms/friend_requests.h"
#include "server/rooms/room.h"
#include "server/rooms/troll_room.h"
#include "server/store/earned_coins.h"
#include "server/store/friends.h"
#include "server/store/object_store.h"

namespace pomvale::server {
namespace {

using namespace protocol::core;
using protocol::Integer;
using protocol::Message;
using protocol::Text;

/// How often the time that the owner has held the room is written down.
constexpr std::chrono::minutes kActiveTimeInterval{1};

bool handleAddCoins(Member& owner, const Message& message) {
    if (message.type != kAddCoins.type) return false;
    const auto failed = [&owner](const Refusal&) { owner.send(kCoinsAdded(false)); };
    // A request that cannot be read becomes an amount of -1, which fails the range check of either
    // path and so is answered with false.
    const auto [amount, reason] = kAddCoins.read(message).value_or(std::tuple<Integer, Text>{-1, ""});
    // A run's coins are what its proof replays to.
    if (reason == "SPR" && amount >= 0 && amount <= kMaxCoinsAdded) {
        payRunCoins(owner, amount);
        return true;
    }
    // A bad request goes through the store too, so that the answers keep the order of the requests.
    owner.transact(
        [player = owner.player(), amount, reason](Transaction& tx) {
            // Zero and kMaxCoinsAdded itself are both accepted. Throwing here leads to the failure
            // callback, so a bad amount is answered like any other failure.
            if (amount < 0 || amount > kMaxCoinsAdded) throw Refusal("That amount cannot be added.");
            earned_coins::add(tx, player, amount, reason);
        },
        [&owner] { owner.send(kCoinsAdded(true)); }, failed);
    // The message was of this type, so it counts as handled whatever the store will say.
    return true;
}

// Tried from first to last until one returns true. A handler that returns false must have left the
// message alone, and a new group of requests is not served until it stands here.
constexpr bool (*kOwnerRequests[])(Member&, const Message&) = {
    handleAddCoins, handleFriendAcceptance, handleInviteCodes, handleItems,
    handleLottery,  handlePlayerInfo,       handleSuperSlots,  handleRunProofs,
};

/// Serves its owner, whom the room's id names. Anybody else is a visitor, who can only announce a troll.
class CoreRoom final : public Room {
public:
    using Room::Room;

    Member* owner() const { return owner_; }

private:
    // The id is the prefix followed by the owner's name, the same text that tellPlayer builds to
    // find the room. It must be at least as long as the prefix, or substr throws.
    bool belongsTo(const Player& player) const {
        return std::string_view(id()).substr(kRoomIdPrefix.size()) == player.name;
    }

    // The owner is refused while already in, so a second login cannot replace the pointer that the
    // first one set.
    void admit(const Applicant& applicant) override {
        if (belongsTo(applicant.player)) {
            if (owner_) throw Refusal("Already joined", "You are in this room already.");
        } else if (!owner_) {
            throw Refusal("Room not found", "Room not found");
        }
    }

    void onJoin(Member& member, const Applicant&) override {
        if (!belongsTo(member.player())) return;
        // Must be set before the calls below: countActiveTime reads the player through it, and the
        // friend list arrives by way of tellPlayer, which sends nothing to a room without an
        // owner.
        owner_ = &member;
        member.send(kVersion(backend().options.gameVersion));
        sendFriendList(backend(), member.player());
        tellLotteryWins(member);
        // Starting the count at the present makes the first booking zero long. That call is there
        // to arm the timer; without this line it would book all the time since the mark last
        // stood.
        countedUntil_ = backend().clock.now();
        countActiveTime();
    }

    void onMessage(Member& sender, const Message& message) override {
        if (&sender == owner_) {
            for (const auto handle : kOwnerRequests) {
                // The first handler that claims the message ends the search. One that nobody
                // claims is dropped without an answer.
                if (handle(sender, message)) return;
            }
        } else if (owner_ && message.type == kGettingTroll.type &&
                   awaitsVictim(backend(), sender.player(), owner_->player())) {
            // The name that the visitor sends is not believed: both values come from its login.
            owner_->send(kTrolled(sender.player().name, sender.player().userId()));
        }
    }

    void onLeave(Member& member) override {
        if (&member != owner_) return;
        // The order matters. The last part of a minute is booked while the owner is still known:
        // leaving 20 seconds after the last count books 20 seconds. That call arms the timer
        // again, so the cancel has to follow it, or the timer would later read a null owner.
        countActiveTime();
        nextCount_.cancel();
        owner_ = nullptr;
    }

    void countActiveTime() {
        const Millis now = backend().clock.now();
        // The exchange moves the mark to now and yields the old one, so no stretch is booked
        // twice: a mark of 60000 and a clock of 120000 book 60000.
        const Millis held = now - std::exchange(countedUntil_, now);
        // The player is copied into the work, as the owner may have left by the time it runs.
        backend().store.transact(
            [player = owner_->player(), held](Transaction& tx) { object_store::addActiveTime(tx, player, held); });
        nextCount_ = after(kActiveTimeInterval, [this] { countActiveTime(); });
    }

    Member* owner_ = nullptr;
    Millis countedUntil_{0};
    Timer nextCount_;
};

}  // namespace

RoomType coreRoomType() {
    return {.name = kRoomType, .make = makeRoom<CoreRoom>, .idPrefixes = {kRoomIdPrefix}};
}

void tellPlayer(Backend& backend, const Player& player, const Message& message) {
    // The cast gives null both when no room is found and when the room is of another type. A room
    // whose owner is absent passes it, hence the second test.
    const auto* room = dynamic_cast<CoreRoom*>(backend.rooms.find(std::string(kRoomIdPrefix) + player.name));
    if (room && room->owner()) room->owner()->send(message);
}

std::vector<Player> coreRoomOwners(const Backend& backend) {
    std::vector<Player> owners;
    backend.rooms.eachOfType(kRoomType, [&owners](const Room& room) {
        // The static cast relies on coreRoomType, which makes each room of this type a CoreRoom.
        if (const Member* owner = static_cast<const CoreRoom&>(room).owner()) owners.push_back(owner->player());
    });
    return owners;
}

void sendFriendList(Backend& backend, const Player& player) {
    backend.store.transact([player](Transaction& tx) { return friends::listOf(tx, player.id); },
                           [&backend, player](const Text& list) { tellPlayer(backend, player, kFriendList(list)); });
}

Store::Failed alertOnFailure(Member& owner) {
    // The handler keeps a reference and not a copy, so it belongs with transactions run through
    // that same member.
    return [&owner](const Refusal& refusal) { owner.send(kAlert(refusal.what())); };
}

}  // namespace pomvale::server
