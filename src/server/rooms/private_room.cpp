/*
 * Runs a room where players meet, chat and agree to start a match. A member takes a seat on
 * joining, but must introduce itself with its player data before its other messages count. One who
 * comes when the places are taken is surplus and stays without a say. Once all the others are
 * ready, bookMatchIfReady tells the backend which racers to expect, and allReadySince_ decides
 * whether later arrivals and departures still change that.
 */
#include "server/rooms/private_room.h"

#include <algorithm>
#include <set>

#include "catalog/items.h"
#include "protocol/rooms/game_type.h"
#include "protocol/rooms/private_room.h"
#include "server/backend.h"
#include "server/rooms/admission.h"
#include "server/rooms/chat_gate.h"
#include "server/rooms/room.h"

namespace pomvale::server {
namespace {

using namespace protocol::private_room;
using protocol::Integer;
using protocol::Message;
using protocol::Text;

// An outfit of 1024 bytes passes; one of 1025 is emptied, not cut short.
constexpr std::size_t kMaxOutfitBytes = 1024;

// Runs while the room is being constructed, so an unknown type refuses the join before there is a
// room. The id returned is the one from the server's own list.
std::string gameTypeOf(const RoomSetup& setup) {
    const auto* type = protocol::findGameType(protocol::textOf(setup.data, kGameTypeKey));
    if (!type) throw Refusal("Bad game type", "This server has no such game type.");
    return std::string(type->id);
}

/// Relays what the members say, under their true names. It follows who is ready only to tell the match whom to expect.
class PrivateRoom final : public Room {
public:
    explicit PrivateRoom(const RoomSetup& setup) : Room(setup), gameType_(gameTypeOf(setup)) {}

private:
    struct Seat {
        Member* member;
        int permission;
        bool introduced = false;
        /// Came when the room was full, and so may be told that it is.
        bool surplus = false;
        bool ready = false;
        ChatGate chatGate;
        /// The earlier members who have yet to answer its introduction. Until they have, it cannot count the room.
        std::set<Integer> unanswered;
    };

    void admit(const Applicant& applicant) override {
        refuseIfBanned(applicant);
        if (memberNamed(applicant.player.name)) throw Refusal("Already joined", "You are in this room already.");
    }

    void onJoin(Member& member, const Applicant& applicant) override {
        seats_.push_back({&member, applicant.record.permission()});
        member.send(kJoinSuccess(member.id(), gameType_));
    }

    void onMessage(Member& sender, const Message& message) override {
        // The reference points into seats_, which onJoin and onLeave may move. It holds here
        // because members do not change while a hook runs.
        Seat& seat = *seatOf(sender.id());
        kSendJoinData.match(message, [&] { introduce(seat, message); });
        if (!hasCard(seat)) return;
        kUserData.match(message, [&](Integer id) {
            const auto data = trueData(seat, message);
            Seat* target = seatOf(id);
            if (!target || !data) return;
            // The message names its addressee, and the relayed one names its sender instead: what
            // member 1 addresses to 3 reaches 3 as coming from 1. It also settles the answer that
            // 3 was waiting for from 1.
            target->unanswered.erase(sender.id());
            target->member->send(withPlayerData(kUserData(sender.id()), *data));
        });
        kFull.match(message, [&](Integer id) {
            if (Seat* target = seatOf(id); target && target->surplus) target->member->send(kFull(sender.id()));
        });
        kSendWannaPlay.match(message, [&] {
            if (std::exchange(seat.ready, true)) return;
            broadcast(kWannaPlay(sender.id()));
            bookMatchIfReady();
        });
        kSendChat.match(message, [&](const Text& text) {
            if (seat.chatGate.passes(text, backend().clock.now())) broadcast(kChat(sender.id(), text));
        });
        if (protocol::permission::isStaff(seat.permission)) relayStaffMessage(sender, message);
    }

    void onLeave(Member& member) override {
        std::erase_if(seats_, [&](const Seat& seat) { return seat.member == &member; });
        // A member who has gone can no longer answer, and would otherwise keep a newcomer from
        // ever counting the room.
        for (Seat& seat : seats_) seat.unanswered.erase(member.id());
        broadcast(kUserLeft(member.id()));
        // The leaver may have been the last one not ready, or may have to be taken off a fresh
        // booking. Once everyone has been ready for kRacersSettledAfter, the booked racers stand
        // as they are.
        if (!countedFor(kRacersSettledAfter)) bookMatchIfReady();
    }

    Seat* seatOf(Integer id) {
        const auto seat = std::ranges::find(seats_, id, [](const Seat& each) { return Integer{each.member->id()}; });
        return seat == seats_.end() ? nullptr : &*seat;
    }

    bool countedFor(Millis time) const { return allReadySince_ && backend().clock.now() - *allReadySince_ >= time; }

    static bool hasCard(const Seat& seat) { return seat.introduced && !seat.surplus; }

    /// The message's player data, with what its sender may not choose put right.
    static std::optional<PlayerData> trueData(const Seat& sender, const Message& message) {
        auto data = playerDataIn(message);
        if (!data) return std::nullopt;
        // Identity, permission and readiness come from the server's own knowledge, whatever the
        // message claims. A skin that the catalog does not list as one is emptied, and the rest of
        // the card still goes out.
        data->fb_uid = sender.member->player().userId();
        data->fb_name = sender.member->player().name;
        data->fb_pic.clear();
        data->mp_permissions = sender.permission;
        data->wannaPlay = sender.ready;
        if (catalog::kindOf(data->skin) != catalog::ItemKind::Skin) data->skin.clear();
        if (data->outfit_en.size() > kMaxOutfitBytes) data->outfit_en.clear();
        return data;
    }

    void introduce(Seat& seat, const Message& message) {
        const auto data = trueData(seat, message);
        if (!data || seat.introduced) return;
        // Counted before this seat is marked as introduced, so it does not count itself. The loop
        // below relies on the same order to keep the seat's own id out of its unanswered set.
        seat.surplus = std::cmp_greater_equal(std::ranges::count_if(seats_, hasCard), protocol::kMaxRacers);
        for (const Seat& earlier : seats_) {
            if (hasCard(earlier)) seat.unanswered.insert(earlier.member->id());
        }
        seat.introduced = true;
        // A newcomer this late makes the ready time start over: it is set again when all, the
        // newcomer included, are ready.
        if (!seat.surplus && countedFor(kNewcomerUndoesAfter)) allReadySince_.reset();

        const Message introduction = withPlayerData(kJoinData(seat.member->id()), *data);
        for (const Seat& hearer : seats_) {
            // One who cannot count the room yet would give a fifth the card of a member whose answer is on its way.
            if (!seat.surplus || (hasCard(hearer) && hearer.unanswered.empty())) hearer.member->send(introduction);
        }
    }

    void relayStaffMessage(const Member& sender, Message message) {
        // The sender's id goes in front before matching, as the shapes expect it there: a value 5
        // sent by member 2 is matched as 2, 5. The message is taken by value so that the original
        // stays unchanged.
        message.values.emplace(message.values.begin(), Integer{sender.id()});
        const auto relay = [&](const auto& shape) {
            shape.match(message, [&](const auto&... values) { broadcast(shape(values...)); });
        };
        for (const auto& shape : {kKick, kBan, kBanFromMultiplayer, kAdminMessage}) relay(shape);
        for (const auto& shape : {kEnableProps, kHitProps}) relay(shape);
    }

    /// The members' own ready check, made here too.
    void bookMatchIfReady() {
        std::vector<Player> racers;
        for (const Seat& seat : seats_) {
            if (!hasCard(seat)) continue;
            // One racer who is not ready stops the booking but leaves allReadySince_ as it was;
            // too few racers clear it.
            if (!seat.ready) return;
            racers.push_back(seat.member->player());
        }
        if (racers.size() < protocol::kMinRacers) return allReadySince_.reset();
        // Kept from the first time, so that booking again after a departure does not extend the
        // periods measured from it.
        if (!allReadySince_) allReadySince_ = backend().clock.now();
        const std::string matchId = protocol::privateMatchId(gameType_, id().substr(kRoomIdPrefix.size()));
        backend().matches.expect(matchId, gameType_, std::move(racers));
    }

    const std::string gameType_;
    std::vector<Seat> seats_;
    // When the racers were first found all ready; empty before that, and again after a reset.
    std::optional<Millis> allReadySince_;
};

}  // namespace

RoomType privateRoomType() {
    return {
        .name = kRoomType, .make = makeRoom<PrivateRoom>, .idPrefixes = {kRoomIdPrefix}, .carriesFriendRequests = true};
}

}  // namespace pomvale::server
