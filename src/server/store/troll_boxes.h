#pragma once

#include <cstdint>
#include <vector>

#include "server/store/transaction.h"

/// The troll boxes that the server relayed to a victim's run, kept so that the proof of that run can be checked: a box
/// that the server never relayed is an event that no one else caused.
namespace pomvale::server::troll_boxes {

/// Where a box landed, in the victim's world.
struct Spot {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

void relay(Transaction& tx, AccountId victim, Spot spot, std::int64_t nowMs);

/// Gives every box of a ticket's proof to the ticket, in place of those an earlier proof of it was given. False where
/// one was not relayed to the account between `fromMs` and `toMs`, or serves another ticket.
bool claim(Transaction& tx, AccountId account, std::int64_t ticket, std::int64_t fromMs, std::int64_t toMs,
           const std::vector<Spot>& boxes);

}  // namespace pomvale::server::troll_boxes
