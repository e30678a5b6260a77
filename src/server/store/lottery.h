#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/store/transaction.h"

/// Lottery tickets, the six pots and their draws.
namespace pomvale::server::lottery {

struct Ticket {
    std::int64_t number;
    /// Empty while the ticket is free.
    std::string pot;
};

struct PotCounts {
    std::int64_t tickets;
    std::int64_t mine;
};

/// What a draw paid.
struct Win {
    std::string pot;
    std::string item;
};

/// The pot's name, as its tile shows it; empty for an unknown id.
std::string_view potName(std::string_view pot);
/// The first hour of drawing after `now`: a weekly pot's on Saturday, a monthly pot's on the 1st.
std::int64_t nextDraw(std::string_view pot, std::int64_t now);

/// Draws every pot whose hour has come: one ticket of the pot, each as likely as the others, wins its prize, and the
/// pot's tickets are gone. Runs at the first request after the hour, so every request of the lottery calls it first.
/// `seed` is fresh dice for this call.
void drawDue(Transaction& tx, std::uint64_t seed);

/// Adds `count` free tickets with numbers of five digits.
void issue(Transaction& tx, AccountId account, std::int64_t count, std::uint64_t seed);
/// Free tickets first, then by pot; each group oldest first.
std::vector<Ticket> ticketsOf(Transaction& tx, AccountId account);
PotCounts counts(Transaction& tx, AccountId account, std::string_view pot);
/// Puts the player's oldest free ticket into the pot. Throws Refusal without one, or for an unknown pot.
PotCounts put(Transaction& tx, AccountId account, std::string_view pot);

/// The wins that the player has not been told of, which are marked as told.
std::vector<Win> takeUntoldWins(Transaction& tx, AccountId account);

}  // namespace pomvale::server::lottery
