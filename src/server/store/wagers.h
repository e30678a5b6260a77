#pragma once

#include <chrono>
#include <string_view>

#include "server/jobs/job_kind.h"
#include "server/store/transaction.h"

/// The coins raced for in matches, kept in escrow. A match is known by a key of its own (its room's id is used again by
/// later matches). Each racer's bet is a hold on the match's deal (transfers.h); the match room names the winner from
/// its own standings, and only that player can claim the pot, once.
namespace pomvale::server::wagers {

/// How long a won pot waits for its winner's claim before the bets are released.
constexpr std::chrono::minutes kClaimTime{10};

/// The reasons of the game's vault requests that stand for a match's escrow.
constexpr std::string_view kBetReason = "Wager bet", kWinReason = "MP wager win", kRefundReason = "Wager refund";

/// Opens the escrow of a match that has begun.
void open(Transaction& tx, std::string_view match, std::int64_t bet);
/// Sets the player's bet aside. Refuses a second bet, one that the player cannot pay, and one after the race.
void placeBet(Transaction& tx, std::string_view match, AccountId account);
/// The winner by the match's standings, and the most that the pot can pay.
void decide(Transaction& tx, std::string_view match, AccountId winner, std::int64_t pot);
/// The room has closed: the bets of a match that was not decided go back to their owners.
void close(Transaction& tx, std::string_view match);
/// No match survives a restart: releases the bets of those that were open.
void closeAll(Transaction& tx);

/// The winner's claim on the last pot they won: the bets of the match are given up, and `amount` is paid.
/// Refuses anybody else, more than the pot, and a second claim.
void claimWin(Transaction& tx, AccountId account, std::int64_t amount);
/// The player's claim on their own bet in the last match that was called off. Its hold has been released when the
/// room closed at the latest, so this only checks the claim.
void refund(Transaction& tx, AccountId account, std::int64_t amount);

/// Releases a won pot that its winner has not claimed in time.
JobKind unclaimedPotJob();

}  // namespace pomvale::server::wagers
