#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/runtime/clock.h"
#include "server/store/bank.h"

// What the market room remembers of a member's visit to a bank or slot machine, only for as long as it stands there.
// Balances and items are the store's; this is only who has given the PIN and what was just offered.
namespace pomvale::server::market {

struct BankVisit {
    /// The PIN was given at this machine; it counts until the member leaves it.
    bool loggedIn = false;
    /// The payouts of the last withdrawal asked for. One of them may be taken, once.
    std::vector<bank::Payout> offered;
    /// The items picked for a withdrawal and a deposit.
    std::string withdrawing, depositing;
};

struct SlotVisit {
    /// Ends the play after the longest time at one machine.
    Timer tooLong;
    /// A spin waits for the store; the next waits for its outcome.
    bool spinning = false;
    /// When the last spin was shown, and the machine began to turn.
    std::optional<Millis> lastSpin;
};

}  // namespace pomvale::server::market
