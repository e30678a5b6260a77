#pragma once

#include "protocol/shape.h"

namespace pomvale::server {

class Member;

/// Tickets and proofs of the runs that pay: "getrunticket" and "runproof", whose proven rounds pay their XP.
bool handleRunProofs(Member& owner, const protocol::Message& message);

/// "addcoins" with the reason "SPR": pays what the last finished round of the owner's latest proof replays to, once,
/// and no more than `claim`. Answers "coinadds".
void payRunCoins(Member& owner, protocol::Integer claim);

}  // namespace pomvale::server
