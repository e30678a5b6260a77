/*
 * Settles a coin challenge in three steps: a transaction looks up the challenge and the run's
 * ticket, the replay pool judges the proof, and a second transaction records the result. No
 * transaction stays open during the replay, so the last step checks again whatever may have
 * changed meanwhile. Each step hands its values to the next by copy.
 */
#include "server/web/challenge_proofs.h"

#include <optional>

#include "rules/sim/solo/proof.h"
#include "server/backend.h"
#include "server/store/coin_challenges.h"
#include "server/store/run_items.h"
#include "server/store/run_tickets.h"
#include "server/web/proof_replay.h"

namespace pomvale::server {
namespace {

using protocol::challenges::ChallengeState;
using protocol::challenges::ChallengeType;

/// The challenge as the server sent it, and the run's ticket.
struct Staked {
    ChallengeType type = ChallengeType::Score;
    std::int64_t target = 0;
    run_tickets::Ticket ticket;
};

/// What the replay decided, and what the run started from.
struct Decided {
    sim::ChallengeEnd end = sim::ChallengeEnd::Undecided;
    sim::ProofStart start;
};

/// Nothing for a proof that cannot be read, that came sooner than it lasts, or that is not a challenge's first run:
/// that one goes without the power-ups armed and is no daily challenge.
std::optional<Decided> decide(const Staked& staked, const std::string& text, std::int64_t nowMs) {
    const std::optional<sim::Proof> proof = sim::Proof::read(text);
    // A proof that lasts 60000 ms on a ticket issued 45000 ms ago is turned down, as the run could
    // not have been played in that time.
    if (!proof || proof->lasted().count() > nowMs - staked.ticket.issuedMs) return std::nullopt;
    if (proof->start.startArmed || !proof->start.daily.empty()) return std::nullopt;
    // Seed, kind and target come from the server's records; the proof supplies the play and its
    // starting state.
    return Decided{
        .end = sim::replayChallenge(*proof, staked.ticket.seed, staked.type, static_cast<double>(staked.target)),
        .start = proof->start};
}

void settle(const Call& call, AccountId account, std::int64_t id, std::int64_t ticket, std::optional<Decided> decided) {
    if (!decided) return call.refuser()(Refusal("That run is not proven.", 403));
    call.replyFromStore([account, id, ticket, decided = *decided](Transaction& tx) {
        // Thrown before the ticket is used or the challenge touched, so an undecided run changes
        // neither.
        if (decided.end == sim::ChallengeEnd::Undecided) throw Refusal("That run has not decided the challenge.", 403);
        // The start is what the proof claims, so its items are checked against the account.
        if (!run_items::allOwned(tx, account, decided.start, decided.start.owned))
            throw Refusal("That run used what is not yours.", 403);
        // Ties the ticket to this one result: the same run sent for a second challenge ends here
        // with 409.
        if (!run_tickets::payRound(tx, ticket, 0, run_tickets::Earning::Challenge))
            throw Refusal("That run has settled a challenge.", 409);
        // Undecided is already ruled out, so whatever is not Beaten is a loss.
        const ChallengeState result =
            decided.end == sim::ChallengeEnd::Beaten ? ChallengeState::Won : ChallengeState::Lost;
        // The coins at stake move between the two players here, once.
        if (!coin_challenges::settle(tx, account, id, result)) notFound();
        return HttpResponse{std::string(protocol::challenges::kOk)};
    });
}

}  // namespace

void settleByProof(Call& call, ChallengeProof claim) {
    const Player& player = call.player();
    // Taken on arrival, so time spent waiting for the store or the pool does not count in the
    // run's favour.
    const std::int64_t nowMs = call.backend.clock.unixMillis().count();
    Backend& backend = call.backend;
    backend.store.transact(
        [account = player.id, claim](Transaction& tx) {
            // Use only the claim's two numbers in this step: the arguments of transact are
            // evaluated in no fixed order, and the move into the next callback may come first and
            // leave the proof here empty.
            std::optional<Staked> staked;
            // The search covers just what this account received, so the id of someone else's
            // challenge ends as not found.
            for (const coin_challenges::Challenge& open : coin_challenges::received(tx, account)) {
                if (open.id == claim.challenge) staked = Staked{.type = open.type, .target = open.target};
            }
            if (!staked) notFound();
            const std::optional<run_tickets::Ticket> ticket = run_tickets::ticket(tx, account, claim.ticket);
            if (!ticket) throw Refusal("That run is not yours.", 403);
            staked->ticket = *ticket;
            return *staked;
        },
        [call, account = player.id, claim = std::move(claim), nowMs, &backend](const Staked& staked) {
            // The caller is known to be set here, because player() above throws for a guest.
            replayOnPool<Decided>(
                backend, call.caller->name,
                [staked, proof = claim.proof, nowMs] { return decide(staked, proof, nowMs); },
                [call, account, id = claim.challenge, ticket = staked.ticket.id](std::optional<Decided> decided) {
                    settle(call, account, id, ticket, std::move(decided));
                },
                [call] { call.refuser()(Refusal("The server is busy.", 503)); });
        },
        call.refuser());
}

}  // namespace pomvale::server
