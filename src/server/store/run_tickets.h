#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/store/transaction.h"

/// The tickets of runs that pay: a seed that the server drew for one account, and the proof of the run played from it.
/// What a round of a proof earns is paid once, whatever the game says and however often it asks.
namespace pomvale::server::run_tickets {

struct Ticket {
    std::int64_t id = 0;
    std::uint64_t seed = 0;
    /// When it was drawn, on the server's clock.
    std::int64_t issuedMs = 0;
};

Ticket issue(Transaction& tx, AccountId account, std::uint64_t seed, std::int64_t nowMs);

/// Keeps the proof of one of the account's own tickets, in place of any earlier one. False for a ticket that was never
/// issued to this account.
bool prove(Transaction& tx, AccountId account, std::int64_t ticket, const std::string& proof, std::int64_t nowMs);

struct Proven {
    Ticket ticket;
    std::string proof;
    /// When the proof came, on the server's clock.
    std::int64_t provedMs = 0;
};

/// One of the account's own tickets, proven or not.
std::optional<Ticket> ticket(Transaction& tx, AccountId account, std::int64_t id);

/// The account's proof of this ticket, or the one that came last.
std::optional<Proven> proof(Transaction& tx, AccountId account, std::int64_t ticket);
std::optional<Proven> latestProof(Transaction& tx, AccountId account);

/// Notes when the ticket's play began and ended, and tells whether that time is its own: false where another of the
/// account's paid runs was being played at the same time, so that runs played side by side pay as one.
bool claimPlayTime(Transaction& tx, AccountId account, const Proven& proven, std::int64_t playedFromMs);

/// What a round pays, each once: its XP, its coins, the settling of a coin challenge, the reward of the daily
/// challenge that it won, or the win or fail that it adds to a published level.
enum class Earning { Xp, Coins, Challenge, DailyReward, LevelRun };

/// Marks an earning of a round as paid, and tells whether it had not been before.
bool payRound(Transaction& tx, std::int64_t ticket, std::size_t round, Earning earning);

}  // namespace pomvale::server::run_tickets
