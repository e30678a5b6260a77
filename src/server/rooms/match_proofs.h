#pragma once

#include <optional>
#include <vector>

#include "rules/sim/race/proof.h"
#include "server/rooms/match_field.h"

namespace pomvale::server {

/// What the room knows of a round, against which its racers' proofs are checked.
struct RoundRecord {
    std::vector<std::size_t> course;
    /// Those who started the round, in the order of their spawning.
    std::vector<const Racer*> starters;
    /// How long the round has run on the server's clock.
    Millis lasted{0};
};

/// The start from which `racer`'s proof is to be replayed, or nothing for a proof that cannot pay: one played faster
/// than the round has lasted, or whose rivals did what the room did not relay, or left when they had not.
std::optional<sim::RaceStart> startOf(const sim::RaceProof& proof, const Racer& racer, const RoundRecord& round);

}  // namespace pomvale::server
