#pragma once

#include <array>
#include <string>

#include "server/store/transaction.h"

/// The rare slots' tickets and the streak of daily visits that grants them.
namespace pomvale::server::rare_slots {

/// What a visit finds, as "hello" tells it.
struct Visit {
    std::int64_t tickets;
    std::int64_t streak;
    /// Granted now; 0 if today's grant was taken before.
    std::int64_t plus;
    /// Tomorrow's grant, and the seconds until tomorrow.
    std::int64_t promise;
    std::int64_t secondsLeft;
};

/// Grants the day's tickets once a UTC day: 5 on a first visit and after a break, then the streak's ladder.
Visit visit(Transaction& tx, AccountId account);

/// The tickets that a visit on day `streak` of a streak grants.
std::int64_t grantOf(std::int64_t streak);

struct Spin {
    /// The reels' stops, each one of the six chosen ids.
    std::array<std::string, 3> stops;
    /// The tickets left once the spin is paid, before a pair's ticket back.
    std::int64_t ticketsLeft;
};

/// Pays a ticket for the spin and what it won: the item for three alike, a ticket back for one pair. Throws Refusal
/// when no ticket is left. `prize` stands in for three mystery items.
Spin spin(Transaction& tx, AccountId account, const std::array<std::string, 3>& stops, std::string_view prize);

}  // namespace pomvale::server::rare_slots
