#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

#include "server/jobs/job_kind.h"
#include "server/store/transaction.h"

/// The super slots on the house's dice. A spin is a ticket: the server draws its seed and holds its bet, and the reels
/// stop on what the seed gives (catalog/super_slots.h), in the game and here. Each ticket is settled once by that
/// draw: a loss gives up the bet ("SS fail"), three alike pay the bet times the symbol's multiplier ("SS win"), a pair
/// frees the bet. A pair is settled at once, as its game reports nothing; the others by the game's verdict, or when
/// that does not come, by the ticket's running out or by the next spin.
namespace pomvale::server::super_slots {

/// The reasons of the game's verdicts.
constexpr std::string_view kLossReason = "SS fail", kWinReason = "SS win";
/// How long a ticket waits for its game's verdict.
constexpr std::chrono::seconds kTicketLife{60};

/// Issues a ticket with this seed for a bet of 5, 10 or 25 coins, which it holds, once the last ticket of the account
/// is settled (by its draw, if its game said nothing) and a whole spin has passed since it was issued. Throws Refusal
/// with the text that the player reads.
void issue(Transaction& tx, AccountId account, std::int64_t bet, std::uint64_t seed, std::int64_t unixMillis);

/// The game's "SS fail" for its bet: settles the open ticket if its draw lost, or throws Refusal.
void settleLoss(Transaction& tx, AccountId account, std::int64_t bet);
/// The game's "SS win": settles the open ticket if its draw has three alike, paying what they are worth, or throws
/// Refusal.
void settleWin(Transaction& tx, AccountId account);

/// Settles a ticket that ran out.
JobKind expiredTicketJob();

}  // namespace pomvale::server::super_slots
