/*
 * Serves each member's visit to their own dog, with the dog's state kept in the store and just the
 * facts of the visit kept here. Arrival reads the dog and sends its first stats. Later messages
 * pass through one helper in onMessage, which runs the change in a transaction, reads the needs
 * again and hands both to tell for the answer. Messages with values outside the accepted ones are
 * dropped without an answer.
 */
#include "server/rooms/pet_room.h"

#include <algorithm>
#include <map>

#include "protocol/rooms/pet.h"
#include "server/backend.h"
#include "server/rooms/room.h"
#include "server/store/pets.h"

namespace pomvale::server {
namespace {

using namespace protocol::pet;
using protocol::Integer;
using protocol::Message;
using protocol::Text;

/// What the room knows of one member's visit.
struct Visit {
    /// Told in every "stats" of the visit, as it was when the visit began.
    Integer absenceSeconds = 0;
    /// The cage lands once.
    bool landed = false;
};

/// What a change is answered with, before the fresh "stats".
enum class Answer { StatsOnly, Born, UpdateVault, PackedAway };

// Carried from the transaction to tell. Without needs, no stats follow the answer.
struct Outcome {
    std::optional<Needs> needs;
    Answer answer = Answer::StatsOnly;
};

class PetRoom final : public Room {
public:
    using Room::Room;

private:
    void admit(const Applicant& applicant) override {
        if (applicant.owns(kFreeDog) || applicant.owns(kCagedDog)) return;
        // The record of a dog that has gone is dropped, so that a new cage holds a new dog.
        backend().store.transact([account = applicant.player.id](Transaction& tx) { pets::needs(tx, account); });
        throw Refusal("You have no pet. You can get one in the marketplace or shop.");
    }

    void onJoin(Member& member, const Applicant&) override {
        member.send(kWelcome());
        struct Arrival {
            std::optional<Needs> needs;
            Integer absence;
            bool caged;
        };
        member.transact(
            [account = member.player().id](Transaction& tx) {
                Arrival arrival{pets::needs(tx, account), pets::absence(tx, account),
                                pets::whereabouts(tx, account) == pets::Whereabouts::Caged};
                // Marked after the absence has been read, so that this arrival cannot affect the
                // figure shown for it.
                pets::markSeen(tx, account);
                return arrival;
            },
            [this, &member](const Arrival& arrival) {
                // Stored even when there are no needs yet, because the stats that follow a birth
                // carry it too. It must be set before sendStats, which reads it back.
                visits_[member.id()].absenceSeconds = arrival.absence;
                // A new dog has no "stats" before it is born.
                if (!arrival.needs) return;
                sendStats(member, *arrival.needs);
                if (arrival.caged) member.send(kNotNew());
            },
            [](const Refusal&) {});
    }

    void onMessage(Member& member, const Message& message) override {
        const AccountId account = member.player().id;
        // Runs the work and reads the needs in the same transaction, so the stats sent afterwards
        // include the change. A refusal of a plain change stays silent.
        const auto change = [&](auto work, Answer answer = Answer::StatsOnly) {
            member.transact(
                [account, work, answer](Transaction& tx) {
                    work(tx, account);
                    return Outcome{pets::needs(tx, account), answer};
                },
                [this, &member](const Outcome& outcome) { tell(member, outcome); },
                [&member, answer](const Refusal&) {
                    // Only the steps of the cage are told; the game then closes the window.
                    if (answer != Answer::StatsOnly) member.send(kFreeError());
                });
        };
        kGiveBirth.match(message, [&](const Text& name) {
            change([name](Transaction& tx, AccountId owner) { pets::giveBirth(tx, owner, name); }, Answer::Born);
        });
        kRename.match(message, [&](const Text& name) {
            change([name](Transaction& tx, AccountId owner) { pets::rename(tx, owner, name); });
        });
        kFill.match(message, [&](const Text& what, Integer amount) {
            // Other contents and partly filled amounts are ignored.
            if (what == kWater && amount == kFullBowl) change(pets::fillBowl);
        });
        kHunger.match(message, [&](Integer step) {
            // The fed step is the one change of hunger a game may ask for; the constant is passed
            // on, not a number of the game's choosing.
            if (step == kHungerFed)
                change([](Transaction& tx, AccountId owner) { pets::changeHunger(tx, owner, kHungerFed); });
        });
        kHappy.match(message, [&](Integer step) {
            if (std::ranges::find(kMoodSteps, step) == kMoodSteps.end()) return;
            const bool landing = step == kLandedGently || step == kLandedHard;
            // The flag is set before the transaction begins, so a second landing sent right behind
            // the first is dropped, also when one is gentle and the other hard. It stays set if
            // the store refuses the first. Other mood steps leave it alone.
            if (landing && std::exchange(visits_[member.id()].landed, true)) return;
            change([step, landing](Transaction& tx, AccountId owner) {
                // Checked inside the transaction, so that the dog's whereabouts and the change of
                // mood belong to the same state of the store.
                if (landing && pets::whereabouts(tx, owner) != pets::Whereabouts::Caged) {
                    throw Refusal("The dog has left its cage.");
                }
                pets::changeMood(tx, owner, step);
            });
        });
        kFree.match(message, [&] { change(pets::free, Answer::UpdateVault); });
        kPack.match(message, [&] { change(pets::pack, Answer::PackedAway); });
    }

    void onLeave(Member& member) override {
        // Callbacks of transactions still under way are skipped once the member has gone, so
        // sendStats does not bring the erased entry back.
        visits_.erase(member.id());
        backend().store.transact([account = member.player().id](Transaction& tx) { pets::markSeen(tx, account); });
    }

    void tell(Member& member, const Outcome& outcome) {
        switch (outcome.answer) {
            case Answer::StatsOnly: break;
            case Answer::Born: member.send(kBorn()); break;
            case Answer::UpdateVault: member.send(kUpdateVault()); break;
            case Answer::PackedAway:
                member.send(kUpdateVault());
                member.send(kDisconnect());
                // A packed dog gets no stats: the visit ends with the disconnect message.
                return;
        }
        if (outcome.needs) sendStats(member, *outcome.needs);
    }

    void sendStats(Member& member, Needs needs) {
        // The needs are a copy, so the visit's figure replaces the stored one for this message
        // alone. After two hours away, every stats of the visit says 7200.
        needs.absenceSeconds = visits_[member.id()].absenceSeconds;
        member.send(kStats(statsText(needs)));
    }

    // By member id. An entry appears at its first use, from the arrival or from a landing that
    // comes before it.
    std::map<int, Visit> visits_;
};

}  // namespace

RoomType petRoomType() {
    return {.name = kRoomType, .make = makeRoom<PetRoom>, .idPrefixes = {kRoomType}};
}

}  // namespace pomvale::server
