#include "server/web/level_proofs.h"

#include <optional>

#include "rules/sim/solo/proof.h"
#include "server/backend.h"
#include "server/store/published_levels.h"
#include "server/store/run_items.h"
#include "server/store/run_tickets.h"
#include "server/web/proof_replay.h"

namespace pomvale::server {
namespace {

/// The level as the store keeps it, and the runs' ticket.
struct Played {
    std::string level;
    run_tickets::Ticket ticket;
};

/// How the replayed runs ended, and what they started from.
struct Replayed {
    sim::LevelEnds ends;
    sim::ProofStart start;
};

/// Nothing for a proof that cannot be read or that came sooner than it lasts.
std::optional<Replayed> replay(const Played& played, const std::string& text, std::int64_t nowMs) {
    const std::optional<sim::Proof> proof = sim::Proof::read(text);
    if (!proof || proof->lasted().count() > nowMs - played.ticket.issuedMs) return std::nullopt;
    return Replayed{.ends = sim::replayLevel(*proof, played.ticket.seed, played.level), .start = proof->start};
}

void count(const Call& call, AccountId account, std::int64_t level, std::int64_t ticket,
           std::optional<Replayed> replayed) {
    if (!replayed) return call.refuser()(Refusal("That run is not proven.", 403));
    call.replyFromStore([account, level, ticket, replayed = std::move(*replayed)](Transaction& tx) {
        if (!run_items::allOwned(tx, account, replayed.start, replayed.start.owned))
            throw Refusal("That run used what is not yours.", 403);
        // Each run of the proof counts once: a proof sent again after a retry adds only the runs since.
        for (std::size_t round = 0; round < replayed.ends.size(); ++round) {
            if (!run_tickets::payRound(tx, ticket, round, run_tickets::Earning::LevelRun)) continue;
            if (!published_levels::countRun(tx, level, replayed.ends[round])) notFound();
        }
        return HttpResponse{"ok"};
    });
}

}  // namespace

void countByProof(Call& call, LevelProof claim) {
    const Player& player = call.player();
    const std::int64_t nowMs = call.backend.clock.unixMillis().count();
    Backend& backend = call.backend;
    backend.store.transact(
        [account = player.id, claim](Transaction& tx) {
            std::optional<std::string> level = published_levels::levelText(tx, claim.level);
            if (!level) notFound();
            const std::optional<run_tickets::Ticket> ticket = run_tickets::ticket(tx, account, claim.ticket);
            if (!ticket) throw Refusal("That run is not yours.", 403);
            return Played{.level = std::move(*level), .ticket = *ticket};
        },
        [call, account = player.id, claim = std::move(claim), nowMs, &backend](const Played& played) {
            replayOnPool<Replayed>(
                backend, call.caller->name,
                [played, proof = claim.proof, nowMs] { return replay(played, proof, nowMs); },
                [call, account, level = claim.level, ticket = played.ticket.id](std::optional<Replayed> replayed) {
                    count(call, account, level, ticket, std::move(replayed));
                },
                [call] { call.refuser()(Refusal("The server is busy.", 503)); });
        },
        call.refuser());
}

}  // namespace pomvale::server
