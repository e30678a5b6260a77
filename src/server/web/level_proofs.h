#pragma once

#include <cstdint>
#include <string>

#include "server/web/call.h"

namespace pomvale::server {

/// What a player's runs of a published level say: the ticket that seeded them, and their proof.
struct LevelProof {
    std::int64_t level = 0;
    std::int64_t ticket = 0;
    std::string proof;
};

/// Counts the wins and fails of a published level by the player's proven runs: the runs are replayed on the replay
/// pool, in the level as the store keeps it, from the ticket that the server issued, and each run that ended is
/// counted once, whatever the game says of it and however often the proof comes. A proof that is not the player's,
/// came faster than real time or used items they do not hold counts nothing.
void countByProof(Call& call, LevelProof claim);

}  // namespace pomvale::server
