/*
 * Turns solo runs into XP and coins by replaying them. A player gets a ticket with a seed, plays,
 * and sends a proof, which is stored under the ticket and then replayed away from the network
 * thread. XP is paid as soon as that replay is done, coins when the player asks for them. Both
 * ways read a proof from the store, pass it to referee, and pay in a second transaction that
 * starts with mayPay. The store marks what each round has earned, so the two may overlap without
 * paying twice.
 */
#include "server/rooms/core_runs.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "protocol/rooms/core.h"
#include "rules/sim/solo/proof.h"
#include "server/backend.h"
#include "server/rooms/member.h"
#include "server/runtime/log.h"
#include "server/store/experience.h"
#include "server/store/revive_chips.h"
#include "server/store/run_bests.h"
#include "server/store/run_items.h"
#include "server/store/run_tickets.h"
#include "server/store/troll_boxes.h"
#include "server/store/vault.h"

namespace pomvale::server {
namespace {

using namespace protocol::core;
using protocol::Message;
using run_tickets::Proven;

/// The reason of a run's coins in the ledger.
constexpr std::string_view kRunCoins = "SPR";

}  // namespace

std::optional<Replayed> replayed(const Proven& proven) {
    const std::optional<sim::Proof> proof = sim::Proof::read(proven.proof);
    // A run cannot last longer than the time between ticket and proof. With a ticket issued at
    // 10000 and proven at 70000, a run of 60000 ms passes and one of 60001 does not.
    if (!proof || proof->lasted().count() > proven.provedMs - proven.ticket.issuedMs) return std::nullopt;
    sim::Replay replay = sim::replay(*proof, proven.ticket.seed);
    // The start of play is counted back from the proof: proven at 70000 after lasting 45000 gives
    // 25000. The check above keeps it from falling before the ticket was issued.
    Replayed result{.rounds = std::move(replay.rounds),
                    .dailyReached = replay.dailyReached,
                    .start = proof->start,
                    .powerUps = proof->start.owned,
                    .playedFromMs = proven.provedMs - proof->lasted().count(),
                    .chips = {.found = replay.chipsFound, .spent = replay.chipsSpent, .needed = replay.chipsNeeded}};
    // The power-ups are bits. Those owned at the start are joined by those of each respawn, so 001
    // and 100 give 101, and mayPay can check them all at once.
    for (const sim::Step& step : proof->steps) {
        if (step.act == sim::Act::Respawn) result.powerUps |= step.arg;
        if (step.act == sim::Act::TrollBox) result.boxes.push_back({step.x, step.y});
    }
    return result;
}

// The checks stop at the first that fails, by which time earlier ones may have written their
// claims. A caller must therefore throw on false, so that the transaction keeps none of them. XP
// and coins both ask this for the same proof.
bool mayPay(Transaction& tx, const Player& player, const Proven& proven, const Replayed& run) {
    return run_items::allOwned(tx, player.id, run.start, run.powerUps) &&
           troll_boxes::claim(tx, player.id, proven.ticket.id, proven.ticket.issuedMs, proven.provedMs, run.boxes) &&
           run_tickets::claimPlayTime(tx, player.id, proven, run.playedFromMs) &&
           revive_chips::book(tx, player, proven.ticket.id, run.chips);
}

void referee(Member& owner, Proven proven, Refereed next) {
    Backend& backend = owner.backend();
    Loop& loop = backend.loop;
    // The promise is taken before the job is queued and is fulfilled on each way out: after a
    // replay, after a fault, and when the job is not queued.
    const Loop::Promise promise = loop.promise();
    // Calling finish with a result makes the closure that the loop will run. It holds the owner
    // weakly, because the owner may leave during the replay; the result is then dropped and next
    // is not called.
    const auto finish = [weak = owner.weak_from_this(), proven, next](std::optional<Replayed> result) {
        return [weak, proven, next, result = std::move(result)] {
            if (const auto member = weak.lock()) next(*member, proven, result);
        };
    };
    const bool queued = backend.replays.add(owner.player().name, [proven, finish, promise, &loop]() mutable {
        std::optional<Replayed> result;
        // An exception must not leave the job, or the promise would stay open. The result stays
        // empty, so next sees the same as for a proof that was turned down.
        try {
            result = replayed(proven);
        } catch (const std::exception& fault) {
            logFault(fault);
        }
        loop.fulfil(promise, finish(std::move(result)));
    });
    if (!queued) loop.fulfil(promise, finish(std::nullopt));
}

namespace {

// Seed and time are taken before the transaction and stored with the ticket, and replayed later
// uses both. A refusal is not answered.
void issueTicket(Member& owner) {
    Backend& backend = owner.backend();
    const std::uint64_t seed = backend.random();
    const std::int64_t now = backend.clock.unixMillis().count();
    owner.transact(
        [player = owner.player(), seed, now](Transaction& tx) { return run_tickets::issue(tx, player.id, seed, now); },
        [&owner](const run_tickets::Ticket& ticket) { owner.send(kRunTicket(ticket.id, std::to_string(ticket.seed))); },
        [](const Refusal&) {});
}

/// Credits the XP of each round that has not had it, and raises the bests to the run's.
void creditRounds(Transaction& tx, const Player& player, const Proven& proven, const Replayed& run) {
    int highscore = 0, combo = 0;
    for (std::size_t round = 0; round < run.rounds.size(); ++round) {
        // payRound says whether this round's XP was still due, so a second pass over the same
        // proof credits nothing more.
        if (run_tickets::payRound(tx, proven.ticket.id, round, run_tickets::Earning::Xp))
            experience::credit(tx, player.id, run.rounds[round].xp);
        // The bests look at each round, paid or not: scores of 300, 500 and 200 give 500. Score
        // and combo may come from different rounds.
        highscore = std::max(highscore, run.rounds[round].score);
        combo = std::max(combo, run.rounds[round].combo);
    }
    run_bests::raise(tx, player, highscore, combo);
}

// The last step for a proof that has just come in. A run without a result, or one that is refused,
// ends here without a message to the player.
void payRunXp(Member& owner, const Proven& proven, std::optional<Replayed> run) {
    if (!run) return;
    owner.transact(
        [player = owner.player(), proven, run = std::move(*run)](Transaction& tx) {
            // Refused, so that nothing of a run that cannot pay is kept.
            if (!mayPay(tx, player, proven, run)) throw Refusal("That run cannot pay.");
            creditRounds(tx, player, proven, run);
        },
        [] {}, [](const Refusal&) {});
}

void takeProof(Member& owner, const Message& message) {
    const auto read = kRunProof.read(message);
    if (!read) return;
    const auto& [ticket, text] = *read;
    const std::int64_t now = owner.backend().clock.unixMillis().count();
    owner.transact(
        [player = owner.player(), ticket, text, now](Transaction& tx) {
            if (!run_tickets::prove(tx, player.id, ticket, text, now)) throw Refusal("That ticket is not yours.");
            // The proof that prove has just stored is read back in the same transaction, together
            // with its ticket, in the form that referee takes.
            return *run_tickets::proof(tx, player.id, ticket);
        },
        [&owner](Proven proven) { referee(owner, std::move(proven), payRunXp); }, [](const Refusal&) {});
}

}  // namespace

bool handleRunProofs(Member& owner, const Message& message) {
    if (message.type == kGetRunTicket.type) {
        issueTicket(owner);
    } else if (message.type == kRunProof.type) {
        takeProof(owner, message);
    } else {
        return false;
    }
    return true;
}

// Two transactions with a replay between them: the first fetches the latest proof, the second pays
// for it. Each failure on the way is answered with false, but an owner who leaves during the
// replay gets no answer.
void payRunCoins(Member& owner, protocol::Integer claim) {
    const auto refused = [&owner](const Refusal&) { owner.send(kCoinsAdded(false)); };
    // The answers keep the order of the requests only as far as the store goes; a run's coins wait for its replay.
    owner.transact(
        [player = owner.player()](Transaction& tx) {
            std::optional<Proven> proven = run_tickets::latestProof(tx, player.id);
            if (!proven) throw Refusal("There is no run to pay.");
            return *proven;
        },
        [&owner, claim, refused](Proven proven) {
            referee(owner, std::move(proven),
                    [claim, refused](Member& member, const Proven& proven, std::optional<Replayed> run) {
                        if (!run || run->rounds.empty()) return member.send(kCoinsAdded(false));
                        member.transact(
                            [player = member.player(), proven, claim, run = std::move(*run)](Transaction& tx) {
                                if (!mayPay(tx, player, proven, run)) throw Refusal("That run cannot pay.");
                                // A server that stopped between the proof and its replay owes the XP still.
                                creditRounds(tx, player, proven, run);
                                // Coins are paid for the last round alone, so three rounds pay
                                // from index 2. The check for empty rounds above keeps this from
                                // wrapping.
                                const std::size_t round = run.rounds.size() - 1;
                                // Throwing also undoes the XP credited just above. Nothing is lost
                                // by it, since the transaction that paid the coins had credited
                                // those rounds as well.
                                if (!run_tickets::payRound(tx, proven.ticket.id, round, run_tickets::Earning::Coins))
                                    throw Refusal("That run has been paid.");
                                // The smaller amount wins: a claim of 500 against a replay of 320
                                // pays 320, and a claim of 100 pays 100. If that is zero the vault
                                // is left alone, yet the round counts as paid and the answer is
                                // true.
                                const std::int64_t coins = std::min<std::int64_t>(claim, run.rounds[round].coins);
                                if (coins > 0) vault::change(tx, player.id, {.coins = coins}, kRunCoins);
                            },
                            [&member] { member.send(kCoinsAdded(true)); }, refused);
                    });
        },
        refused);
}

}  // namespace pomvale::server
