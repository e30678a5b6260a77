#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "protocol/shape.h"
#include "rules/sim/solo/proof.h"
#include "server/store/revive_chips.h"
#include "server/store/run_tickets.h"
#include "server/store/troll_boxes.h"

namespace pomvale::server {

class Member;

/// What a proof replays to, and what it says the run had.
struct Replayed {
    std::vector<sim::RunPay> rounds;
    /// The daily challenge that the proof names reached its goal.
    bool dailyReached = false;
    sim::ProofStart start;
    /// The power-ups of every round, together.
    std::uint32_t powerUps = 0;
    std::int64_t playedFromMs = 0;
    revive_chips::Tally chips;
    /// The troll boxes that landed in it.
    std::vector<troll_boxes::Spot> boxes;
};

/// Nothing for a proof that cannot be read, or whose frames came sooner than they last: a run played faster than real
/// time on the server's clock.
std::optional<Replayed> replayed(const run_tickets::Proven& proven);

/// Every item that the run wore or used is in the player's vault, each revive spent a chip that the server counted,
/// each troll box in it is one that the server relayed to the player while it ran, and its time of play is its own.
bool mayPay(Transaction& tx, const Player& player, const run_tickets::Proven& proven, const Replayed& run);

using Refereed = std::function<void(Member&, const run_tickets::Proven&, std::optional<Replayed>)>;
/// Replays on the backend's pool, never on the network thread, then calls `next` there while the owner is present.
void referee(Member& owner, run_tickets::Proven proven, Refereed next);

/// Tickets and proofs of the runs that pay: "getrunticket" and "runproof", whose proven rounds pay their XP.
bool handleRunProofs(Member& owner, const protocol::Message& message);

/// "addcoins" with the reason "SPR": pays what the last finished round of the owner's latest proof replays to, once,
/// and no more than `claim`. Answers "coinadds".
void payRunCoins(Member& owner, protocol::Integer claim);

}  // namespace pomvale::server
