#include "server/rooms/match_room.h"

#include <algorithm>
#include <memory>

#include "protocol/rooms/game_type.h"
#include "server/backend.h"
#include "server/rooms/admission.h"
#include "server/rooms/chat_gate.h"
#include "server/rooms/match_field.h"
#include "server/rooms/match_proofs.h"
#include "server/rooms/room.h"
#include "server/runtime/log.h"
#include "server/runtime/secrets.h"
#include "server/store/experience.h"
#include "server/store/match_winnings.h"
#include "server/store/wagers.h"

namespace pomvale::server {
namespace {

using namespace std::chrono_literals;
using namespace protocol::match;
using protocol::Integer;
using protocol::Message;
using protocol::Number;
using protocol::Text;

constexpr Millis kLongestWait = 10s;
/// From the last profile to the start, and from the last ready mark to the next round.
constexpr Millis kAllSetDelay = 1s;
/// How long the players can read that too few have come.
constexpr Millis kClosingDelay = 2s;
constexpr Millis kFirstRoundDelay = 2s;
constexpr Millis kCountdownStep = 1s;
constexpr Millis kRoundEndDelay = 2500ms;
constexpr Millis kBreakLength = 1s * kBreakSeconds;
constexpr Millis kLongestSilence = 15s;
/// Far beyond any run, and small enough that three rounds add up within 32 bits.
constexpr Integer kMaxScore = 100'000'000;
constexpr std::size_t kMatchKeyLength = 12;
/// Tickets are told apart by chance, so that none can be guessed.
constexpr std::uint64_t kTicketBits = 0x7FFF'FFFF;

[[noreturn]] void refuseEntry() {
    throw Refusal("Not expected", "This match has started without you.");
}

const MatchBooking& bookingOf(const RoomSetup& setup) {
    const MatchBooking* booking = setup.backend.matches.find(setup.id);
    if (!booking) refuseEntry();
    return *booking;
}

/// Keeps the time of a match. A game can neither leave it nor give up waiting, so every phase ends by a timer,
/// whatever the members say or leave unsaid.
class MatchRoom final : public Room {
public:
    explicit MatchRoom(const RoomSetup& setup)
        : Room(setup), field_(bookingOf(setup).players), bet_(protocol::betOf(bookingOf(setup).gameType)) {
        next(kLongestWait, &MatchRoom::endGathering);
    }

private:
    enum class Phase { Gathering, Countdown, Running, AllDead, Break, Over };
    using Step = void (MatchRoom::*)();

    // ---- Coming and going.

    void admit(const Applicant& applicant) override {
        const Racer* racer = field_.find(applicant.player);
        if (!racer || racer->presence != Presence::Expected || phase_ != Phase::Gathering) refuseEntry();
        refuseIfBanned(applicant);
    }

    void onJoin(Member& member, const Applicant& applicant) override {
        Racer& racer = *field_.find(member.player());
        racer.id = member.id();
        if (applicant.vault.coins < bet_) {
            member.send(kJoinFail(member.id(), Text(protocol::kNotEnoughCoins)));
            return drop(racer);
        }
        racer.presence = Presence::Present;
        racer.owned.clear();
        for (const auto& stack : applicant.vault.items) racer.owned.insert(stack.item);
        racer.gear.ninj_av = applicant.owns("ninjakick");
        racer.gear.pb_av = applicant.owns("powerboost");
        racer.gear.invi_av = applicant.owns("invincible");
        racer.gear.sw_av = applicant.owns("shockwave");
        member.send(field_.joinSuccess(member.id()));
        broadcast(kPlayerJoined(member.id(), racer.player.userId()), &member);
    }

    void onLeave(Member& member) override { drop(*field_.find(member.player())); }

    void onDispose() override {
        if (!escrowOpen_) return;
        backend().wagers.end(matchKey_);
        backend().store.transact([match = matchKey_](Transaction& tx) { wagers::close(tx, match); });
    }

    void drop(Racer& racer) {
        if (racer.presence == Presence::Gone) return;
        racer.presence = Presence::Gone;
        racer.silence.cancel();
        if (Member* member = memberWithId(racer.id)) member->expel();
        broadcast(kPlayerLeft(racer.id, racer.player.userId()));
        moveOnIfAllDone();
    }

    // ---- What the members say.

    void onMessage(Member& sender, const Message& message) override {
        Racer& racer = *field_.find(sender.player());
        if (phase_ == Phase::Running && !racer.roundScore && relayRunner(racer, message)) return;

        kMyAccount.match(message, [&](const Text& profile, Integer) {
            if (!racer.profile.empty()) return;
            racer.profile = cleanProfile(racer.player, profile);
            racer.shoes = shoesOf(racer.profile);
            // Only shoes of their own carry their runner.
            static_cast<sim::Shoes&>(racer.gear) =
                sim::raceShoesOf(racer.owned.contains(racer.shoes) ? racer.shoes : "");
            moveOnIfAllDone();
        });
        kHeyThere.match(message, [&](Integer targetId, const Text&, const Text&) {
            Member* target = memberWithId(targetId);
            if (target) target->send(kHeyThere(racer.id, racer.player.userId(), racer.player.name));
        });
        kChat.said.match(message, [&](const Text&, const Text& text) {
            if (isChatLine(text)) broadcast(kChat.heard(racer.id, racer.player.name, text));
        });
        kRaceProof.match(message, [&](Integer ticket, const Text& proof) { takeProof(racer, ticket, proof); });
        kReady.said.match(message, [&] {
            if (phase_ != Phase::Break || round_ == kRounds || std::exchange(racer.ready, true)) return;
            broadcast(kReady.heard(racer.id));
            moveOnIfAllDone();
        });
    }

    /// Passes on what a living runner does, and tells whether the message was that.
    bool relayRunner(Racer& racer, const Message& message) {
        const auto relay = [&](const auto& kind) {
            return kind.said.match(message, [&](auto... values) {
                relayAndKeep(racer, kind.heard(racer.id, values...));
                racer.heardAt = backend().clock.now();
            });
        };
        const auto relayAny = [&](const auto&... kinds) { return (relay(kinds) || ...); };
        const auto die = [&](Integer score, Number x, Number y, Number speedX, Number speedY) {
            racer.roundScore = std::clamp<Integer>(score, 0, kMaxScore);
            racer.silence.cancel();
            relayAndKeep(racer, kDie.heard(racer.id, *racer.roundScore, x, y, speedX, speedY));
            moveOnIfAllDone();
        };
        // A shock wave clears and shakes everybody's world, so the one that a match allows is counted here as well.
        if (!racer.shockwaveSpent && relay(kShockwave)) return racer.shockwaveSpent = true;
        return relayAny(kJump, kJumpStop, kLand, kMove, kCrouch, kPosition, kNinjaKick, kPowerBoost, kPowerBoostStop,
                        kInvincible, kInvincibleStop) ||
               kDie.said.match(message, die);
    }

    /// What the rivals' games replay is kept, to be checked against their proofs.
    void relayAndKeep(Racer& racer, protocol::Message heard) {
        broadcast(heard);
        racer.run.relayed.push_back(std::move(heard));
    }

    // ---- The proofs of the runs.

    void issueTickets() {
        for (Racer* racer : field_.present()) {
            racer->run = {.ticket = static_cast<Integer>(1 + (backend().random() & kTicketBits)),
                          .seed = backend().random()};
            if (Member* member = memberWithId(racer->id))
                member->send(kRaceTicket(racer->run.ticket, std::to_string(racer->run.seed)));
        }
    }

    /// A proof of the racer's own ticket, for the round that runs, is replayed once on the replay threads, and the
    /// round is ranked by what it scored if that comes before the round's end.
    void takeProof(Racer& racer, Integer ticket, const Text& text) {
        const bool due = phase_ == Phase::Running || phase_ == Phase::AllDead;
        if (!due || racer.run.ticket == 0 || ticket != racer.run.ticket) return;
        racer.run.ticket = 0;
        std::optional<sim::RaceProof> proof = sim::RaceProof::read(text);
        if (!proof) return;
        round_record_.lasted = backend().clock.now() - runStartedAt_;
        std::optional<sim::RaceStart> start = startOf(*proof, racer, round_record_);
        if (!start) return;

        Loop& loop = backend().loop;
        const Loop::Promise promise = loop.promise();
        const auto done = [this, alive = std::weak_ptr(alive_), &racer, round = round_](sim::RaceReplay replayed) {
            if (!alive.lock() || round != round_ || !(phase_ == Phase::Running || phase_ == Phase::AllDead)) return;
            racer.run.proven = replayed.score;
            racer.gear = replayed.gear;
        };
        const auto job = [proof = std::move(*proof), start = std::move(*start), done, promise, &loop] {
            try {
                loop.fulfil(promise, [done, replayed = sim::replay(proof, start)] { done(replayed); });
            } catch (const std::exception& fault) {
                logFault(fault);
                loop.fulfil(promise, [] {});
            }
        };
        if (!backend().replays.add(racer.player.name, job)) loop.fulfil(promise, [] {});
    }

    /// From the start of a run until the runner dies or leaves.
    void watchSilence(Racer& racer) {
        racer.heardAt = backend().clock.now();
        awaitSilence(racer, kLongestSilence);
    }

    void awaitSilence(Racer& racer, Millis delay) {
        racer.silence = after(delay, [this, &racer] {
            const Millis silent = backend().clock.now() - racer.heardAt;
            if (silent >= kLongestSilence) return drop(racer);
            awaitSilence(racer, kLongestSilence - silent);
        });
    }

    // ---- The course of the match.

    void next(Millis delay, Step step) {
        nextAt_ = backend().clock.now() + delay;
        next_ = after(delay, [this, step] { (this->*step)(); });
    }

    /// Brings the phase's end forward once nobody is waited for.
    void moveOnIfAllDone() {
        const auto all = [&](auto done) {
            return std::ranges::all_of(
                field_.all(), [&](const Racer& racer) { return racer.presence == Presence::Gone || done(racer); });
        };
        const bool soonerThanDue = backend().clock.now() + kAllSetDelay < nextAt_;
        if (phase_ == Phase::Gathering && soonerThanDue && all([](auto& racer) { return !racer.profile.empty(); })) {
            next(kAllSetDelay, &MatchRoom::endGathering);
        } else if (phase_ == Phase::Running && all([](auto& racer) { return racer.roundScore.has_value(); })) {
            phase_ = Phase::AllDead;
            next(kRoundEndDelay, &MatchRoom::endRound);
        } else if (phase_ == Phase::Break && soonerThanDue && all([](auto& racer) { return racer.ready; })) {
            next(kAllSetDelay, &MatchRoom::beginRound);
        }
    }

    void endGathering() {
        phase_ = Phase::Countdown;
        backend().matches.cancel(id());
        for (Racer& racer : field_.all()) {
            if (!racer.present()) racer.presence = Presence::Gone;
            if (racer.profile.empty()) drop(racer);
        }

        const std::size_t starters = field_.present().size();
        if (starters < protocol::kMinRacers) {
            announce(PreGameStatus::TooFew);
            return next(kClosingDelay, &MatchRoom::callOff);
        }
        if (starters < field_.all().size()) announce(PreGameStatus::SomeMissing);
        openEscrow();
        announce(PreGameStatus::GameOn);

        std::vector<int> course(kCourseLength);
        for (int& group : course) group = roll(0, kGroupCount - 1);
        round_record_.course.assign(course.begin(), course.end());
        broadcast(field_.spawnAll(course));
        next(kFirstRoundDelay, &MatchRoom::beginRound);
    }

    /// The games place their bets when they hear that the game is on.
    void openEscrow() {
        if (bet_ == 0) return;
        escrowOpen_ = true;
        backend().store.transact([match = matchKey_, bet = bet_](Transaction& tx) { wagers::open(tx, match, bet); });
        for (const Racer* racer : field_.present()) backend().wagers.enter(racer->player.id, {matchKey_, bet_});
    }

    void announce(PreGameStatus status) { broadcast(kPreGameStatus(static_cast<Integer>(status))); }

    void beginRound() {
        phase_ = Phase::Countdown;
        ++round_;
        countsLeft_ = kCountdownFrom;
        for (Racer* racer : field_.present()) {
            racer->roundScore.reset();
            racer->ready = false;
        }
        issueTickets();
        countDown();
    }

    void countDown() {
        broadcast(kRoundCountdown());
        next(kCountdownStep, --countsLeft_ > 0 ? &MatchRoom::countDown : &MatchRoom::startRun);
    }

    void startRun() {
        phase_ = Phase::Running;
        runStartedAt_ = backend().clock.now();
        const std::vector<Racer*> starters = field_.present();
        round_record_.starters.assign(starters.begin(), starters.end());
        broadcast(kStartRoundRun());
        for (Racer* racer : field_.present()) watchSilence(*racer);
    }

    void endRound() {
        phase_ = Phase::Break;
        for (Racer* racer : field_.present()) {
            // A run that proved nothing proves nothing left either.
            if (!racer->run.proven) {
                racer->gear.pb_av = racer->gear.invi_av = false;
                racer->gear.sw_av = false;
            }
            racer->run.ticket = 0;
        }
        broadcast(field_.scoreRound(round_));
        next(kBreakLength, round_ < kRounds ? &MatchRoom::beginRound : &MatchRoom::finish);
    }

    void finish() {
        oweWinnings();
        if (escrowOpen_) {
            const std::vector<Racer*> standings = field_.standings();
            if (!standings.empty()) {
                backend().store.transact(
                    [match = matchKey_, winner = standings.front()->player.id,
                     pot = std::ssize(standings) * bet_](Transaction& tx) { wagers::decide(tx, match, winner, pot); });
            }
        }
        close(field_.endGame());
    }
    void callOff() { close(kCloseRoom()); }

    /// A match for points pays each racer for the rivals behind them, by these standings and nothing that they say,
    /// in coins that the game claims and in XP that the server counts at once.
    void oweWinnings() {
        if (bet_ > 0) return;
        const std::vector<Racer*> standings = field_.standings();
        std::vector<std::pair<AccountId, std::int64_t>> beatenBy;
        for (std::size_t place = 0; place < standings.size(); ++place)
            beatenBy.emplace_back(standings[place]->player.id, static_cast<std::int64_t>(standings.size() - place - 1));
        backend().store.transact([beatenBy](Transaction& tx) {
            for (const auto& [account, beaten] : beatenBy) {
                match_winnings::owe(tx, account, beaten * protocol::match::kCoinsPerRivalBeaten);
                experience::credit(tx, account, static_cast<double>(beaten * protocol::match::kXpPerRivalBeaten));
            }
        });
    }

    /// Nobody may stay, or they would hold the room's id against a private room's next match.
    void close(const Message& lastWord) {
        phase_ = Phase::Over;
        broadcast(lastWord);
        for (const auto& member : members()) member->expel();
    }

    MatchField field_;
    const int bet_;
    /// Tells this match's escrow apart from those of earlier matches in a room of the same id.
    const std::string matchKey_ = id() + "#" + randomCode(kMatchKeyLength);
    bool escrowOpen_ = false;
    Phase phase_ = Phase::Gathering;
    int round_ = 0;
    int countsLeft_ = 0;
    /// The step that ends the phase, and when it is due. Only a run has none: it ends with its runners.
    Timer next_;
    Millis nextAt_{0};
    /// What the proofs of the round that runs are checked against.
    RoundRecord round_record_;
    Millis runStartedAt_{0};
    /// Tells a replay that comes back whether the room is still there.
    std::shared_ptr<int> alive_ = std::make_shared<int>();
};

}  // namespace

RoomType matchRoomType() {
    return {.name = kRoomType,
            .make = makeRoom<MatchRoom>,
            .idPrefixes = {protocol::kPublicMatchPrefix, protocol::kPrivateMatchPrefix},
            .carriesFriendRequests = true};
}

}  // namespace pomvale::server
