#pragma once

#include <cstdint>
#include <string>

#include "server/web/call.h"

namespace pomvale::server {

/// What the receiver's run says of one of their open coin challenges.
struct ChallengeProof {
    std::int64_t challenge = 0;
    std::int64_t ticket = 0;
    std::string proof;
};

/// Settles a received coin challenge by the receiver's proven run: the challenge's target and kind are the server's
/// own, the run is replayed from the ticket that the server issued, on the replay pool, and the challenge is won when
/// the replay beat the target before its first death, lost when it died short of it. A proof that is not the
/// receiver's, came faster than real time, used items they do not hold, settled a challenge before or decides nothing
/// is refused and leaves the challenge open.
void settleByProof(Call& call, ChallengeProof claim);

}  // namespace pomvale::server
