/*
 * Runs a troll between two players and tells the lobby side who can be trolled. The troller joins
 * first and waits; the victim's arrival starts a countdown, during which the troller may drop one
 * box and the victim's game reports whether it hit. `stage_` decides which messages count, and the
 * verdict stops the clock. Either side leaving, or the time running out, puts everyone out. The
 * free functions at the end read the open troll rooms through the directory to find players who
 * are busy.
 */
#include "server/rooms/troll_room.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "catalog/items.h"
#include "catalog/outfit_text.h"
#include "protocol/rooms/troll.h"
#include "server/backend.h"
#include "server/rooms/core_room.h"
#include "server/rooms/member.h"
#include "server/rooms/room.h"
#include "server/store/troll_boxes.h"

namespace pomvale::server {
namespace {

using namespace protocol::troll;
using protocol::Integer;
using protocol::Message;
using protocol::Text;

constexpr std::chrono::seconds kTick{1};

/// The outfit that a player says they wear, with every slot that names no item of the catalogue left empty.
Text cleanOutfit(const protocol::RoomData& joinData) {
    // An outfit that cannot be read counts as an empty one, so a bad value does not keep the
    // player from joining.
    const auto sent = readOutfitJson(protocol::textOf(joinData, kOutfitKey));
    const PlayerRecord worn(nlohmann::json{{"outfit", sent.value_or(nlohmann::json::object())}});
    return outfitJson(catalog::jsonOf(worn.outfit()));
}

/// The background that the victim's record shows, if it is one of the catalogue's.
Text backgroundOf(const PlayerRecord& record) {
    Text background = record.text("bg");
    return catalog::kindOf(background) == catalog::ItemKind::Background ? background : Text(kNoBackground);
}

/// Where a troll stands. It only ever moves forward.
enum class Stage { WaitingForVictim, Watching, BoxDropped, Missed, Killed, TimedOut };

/// One troll: its troller, whose user id names the room, and the victim that the room data names. Nobody else gets
/// in; each side's messages are taken in the order of the troll's steps, and the clock is the room's own.
class TrollRoom final : public Room {
public:
    explicit TrollRoom(const RoomSetup& setup)
        : Room(setup),
          trollerId_(id().substr(kRoomIdPrefix.size())),
          victimId_(protocol::textOf(setup.data, kVictimKey)) {}

    // True only between the troller's arrival and the victim's. The victim is compared by user id,
    // as the room data names them that way.
    bool waitsFor(const Player& troller, const Player& victim) const {
        return stage_ == Stage::WaitingForVictim && troller_ && troller_->player().id == troller.id &&
               victim.userId() == victimId_;
    }

private:
    // Runs before the joiner is seated, so the checks see the room as it was. The stage check
    // keeps both seats closed once the troll has begun, even if one has emptied since.
    void admit(const Applicant& applicant) override {
        const Text userId = applicant.player.userId();
        if (userId == trollerId_) {
            if (victimId_.empty() || victimId_ == trollerId_) throw Refusal("No victim", "Pick a player to troll.");
            if (troller_ || stage_ != Stage::WaitingForVictim)
                throw Refusal("Already joined", "You are trolling already.");
        } else if (userId == victimId_) {
            // A victim who comes too early or too late gets the same answer as a stranger.
            if (!troller_ || victim_ || stage_ != Stage::WaitingForVictim)
                throw Refusal("Room not found", "Room not found");
        } else {
            throw Refusal("Room not found", "Room not found");
        }
    }

    void onJoin(Member& member, const Applicant& applicant) override {
        // `admit` lets the victim in only after the troller, so an empty troller seat means that
        // this is the troller.
        if (!troller_) {
            troller_ = &member;
            trollerOutfit_ = cleanOutfit(applicant.joinData);
            return;
        }
        victim_ = &member;
        stage_ = Stage::Watching;
        victim_->send(kWelcome());
        victim_->send(kNow());
        troller_->send(kVictimJoined(cleanOutfit(applicant.joinData), backgroundOf(applicant.record)));
        troller_->send(kNow());
        secondsLeft_ = kTimeLimitSeconds;
        troller_->send(kTimeLeft(secondsLeft_));
        clock_ = after(kTick, [this] { tick(); });
    }

    void onMessage(Member& sender, const Message& message) override {
        // Until the victim is here, the troller's messages are dropped, for there is nobody to
        // pass them to.
        if (!victim_) return;
        if (&sender == troller_) return fromTroller(message);
        fromVictim(message);
    }

    void fromTroller(const Message& message) {
        if (message.type == kBox.type) {
            const auto box = readBox(message);
            // Moving on from `Watching` is what limits a troll to one box. The clock keeps
            // running, so the verdict must still come before the time is up.
            if (!box || stage_ != Stage::Watching) return;
            stage_ = Stage::BoxDropped;
            keepBox(*box);
            // Built anew from the parsed position and sent to both, so the two games place the box
            // alike.
            const Message drop = kBox(box->x, box->y);
            troller_->send(drop);
            victim_->send(drop);
        } else {
            relayChat(message, *victim_);
        }
    }

    void fromVictim(const Message& message) {
        // Log entries are passed on at every stage, even after the verdict.
        if (kLog.match(message, [this](const Text& entries) { troller_->send(kLog(entries)); })) return;
        const bool missed = message.type == kBoxMissed.type;
        if (!missed && message.type != kBoxKilled.type) return relayChat(message, *troller_);
        // The first verdict after the box is the one that counts.
        if (stage_ != Stage::BoxDropped) return;
        // No timeout can follow a verdict; the room then stays open until one side leaves.
        clock_.cancel();
        if (missed) {
            stage_ = Stage::Missed;
            troller_->send(kTrollFailed());
        } else {
            stage_ = Stage::Killed;
            troller_->send(kTrollWorked());
            // The first time that the victim is told the troller's name and outfit.
            victim_->send(kTrolledBy(troller_->player().name, trollerOutfit_));
        }
    }

    /// Only after a kill, when both sides show the windows that hold the chat.
    /// The victim's proof names the box, and the server pays for it only if it is kept here.
    void keepBox(const BoxDrop& box) const {
        const std::int64_t now = victim_->backend().clock.unixMillis().count();
        // Both callbacks are empty, so the troll goes on unchanged even if the box could not be
        // stored.
        victim_->transact(
            [victim = victim_->player().id, box, now](Transaction& tx) {
                troll_boxes::relay(tx, victim, {box.x, box.y}, now);
            },
            [] {}, [](const Refusal&) {});
    }

    void relayChat(const Message& message, Member& to) const {
        kChat.match(message, [&](const Text& line) {
            // Lines that are empty, too long or sent before a kill are dropped without an answer.
            if (stage_ == Stage::Killed && !line.empty() && line.size() <= kMaxChatBytes) to.send(kChat(line));
        });
    }

    void tick() {
        // Lowered before it is sent: with 3 seconds left, the next ticks send 2, 1 and 0, and the
        // one that sends 0 ends the troll. Each timer fires once, so every tick sets the next.
        troller_->send(kTimeLeft(--secondsLeft_));
        if (secondsLeft_ > 0) {
            clock_ = after(kTick, [this] { tick(); });
            return;
        }
        stage_ = Stage::TimedOut;
        troller_->send(kTimeout());
        for (const auto& member : members()) member->expel();
    }

    void onLeave(Member& member) override {
        // Either side leaving ends the troll for both.
        if (&member == troller_) troller_ = nullptr;
        if (&member == victim_) victim_ = nullptr;
        // `tick` uses `troller_` unchecked, so the clock must not outlive either side. The
        // directory has already removed the leaver, so the loop below reaches only the other.
        clock_.cancel();
        for (const auto& other : members()) other->expel();
    }

    const Text trollerId_;
    const Text victimId_;
    // Not owned: the room's member list keeps the members, and `onLeave` clears these pointers.
    Member* troller_ = nullptr;
    Member* victim_ = nullptr;
    // Kept from the troller's join until a kill shows it to the victim.
    Text trollerOutfit_;
    Stage stage_ = Stage::WaitingForVictim;
    Integer secondsLeft_ = 0;
    Timer clock_;
};

}  // namespace

RoomType trollRoomType() {
    return {.name = kRoomType, .make = makeRoom<TrollRoom>, .idPrefixes = {kRoomIdPrefix}};
}

bool awaitsVictim(const Backend& backend, const Player& troller, const Player& victim) {
    // The cast gives null both for no room and for a room of another kind.
    const auto* room = dynamic_cast<const TrollRoom*>(backend.rooms.find(roomIdFor(troller.userId())));
    if (!room || !room->waitsFor(troller, victim)) return false;
    // The victim must also be free of every other troll, on either side of it.
    const std::vector<AccountId> busy = playersInTrolls(backend);
    return std::ranges::find(busy, victim.id) == busy.end();
}

// Counts trollers who are still waiting as well as victims, and hidden rooms too. A player who is
// in two trolls appears twice.
std::vector<AccountId> playersInTrolls(const Backend& backend) {
    std::vector<AccountId> players;
    backend.rooms.eachOfType(kRoomType, [&players](const Room& room) {
        for (const auto& member : room.members()) players.push_back(member->player().id);
    });
    return players;
}

protocol::Records trollTargets(const Backend& backend, const Player& caller, std::size_t limit) {
    std::vector<Player> owners = coreRoomOwners(backend);
    std::erase_if(owners, [&caller](const Player& owner) { return owner.id == caller.id; });
    const auto later = [&backend](const Player& a, const Player& b) {
        return backend.online.loginOrder(a.id) > backend.online.loginOrder(b.id);
    };
    // The smallest of the three bounds, so the sort never reaches past the end: a limit of 50 with
    // 3 owners gives 3 rows.
    const std::size_t rows = std::min({limit, std::size_t{kTargetRows}, owners.size()});
    // Puts the latest logins first and orders only the rows that are kept.
    std::partial_sort(owners.begin(), owners.begin() + static_cast<std::ptrdiff_t>(rows), owners.end(), later);
    owners.resize(rows);

    std::vector<AccountId> busy = playersInTrolls(backend);
    // Sorted for the binary search below. Busy players stay in the list, with the last field of
    // their row false.
    std::ranges::sort(busy);
    protocol::Records records;
    for (const Player& owner : owners) {
        const TrollTarget row{owner.userId(), owner.name, !std::ranges::binary_search(busy, owner.id)};
        records.records.push_back({row.uid, targetJson(row)});
    }
    return records;
}

}  // namespace pomvale::server
