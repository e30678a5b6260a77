/*
 * Keeps challenges as rows that start open, with state 0, and leave that state once. Either
 * `finish` closes one without moving coins, or `settle` closes it and pays the winner out of the
 * loser's free coins. Both look for the id, the receiver and state 0 together, so a repeated call
 * or one by another account finds nothing and returns false. The sender learns of results through
 * `sentForListing`, which marks them as told.
 */
#include "server/store/coin_challenges.h"

#include <algorithm>
#include <string>

#include "server/store/transfers.h"
#include "server/store/vault.h"

namespace pomvale::server::coin_challenges {
namespace {

constexpr std::int64_t kHour = 60 * 60;
constexpr std::string_view kDealKind = "challenge";

/// Reads rows of id, other's id, other's name, type, target, stake, sent, state, paid.
std::vector<Challenge> challengesIn(Rows rows) {
    std::vector<Challenge> list;
    while (rows.next()) {
        list.push_back({.id = rows.integer(0),
                        .other = {rows.integer(1), rows.text(2)},
                        .type = static_cast<ChallengeType>(rows.integer(3)),
                        .target = rows.integer(4),
                        .stake = rows.integer(5),
                        .sent = rows.integer(6),
                        .state = static_cast<ChallengeState>(rows.integer(7)),
                        .paid = rows.integer(8)});
    }
    return list;
}

}  // namespace

std::int64_t sentInLastHour(Transaction& tx, AccountId sender) {
    return tx.db.integer("SELECT count(*) FROM coin_challenges WHERE sender = ? AND sent > ?", sender, tx.now - kHour)
        .value_or(0);
}

// Stores what it is given without checking it, so limits on stake and rate are the caller's to
// apply. The new row takes its state from the table's default.
std::int64_t send(Transaction& tx, const Sending& sending) {
    tx.db.execute("INSERT INTO coin_challenges (sender, receiver, type, target, stake, sent) VALUES (?, ?, ?, ?, ?, ?)",
                  sending.sender, sending.receiver, static_cast<std::int64_t>(sending.type), sending.target,
                  sending.stake, tx.now);
    return tx.db.integer("SELECT last_insert_rowid()").value_or(0);
}

std::vector<Challenge> received(Transaction& tx, AccountId receiver) {
    return challengesIn(tx.db.query(
        "SELECT c.id, a.id, a.name, c.type, c.target, c.stake, c.sent, c.state, c.paid FROM coin_challenges c "
        "JOIN accounts a ON a.id = c.sender WHERE c.receiver = ? AND c.state = 0 ORDER BY c.id",
        receiver));
}

std::vector<Challenge> sentForListing(Transaction& tx, AccountId sender) {
    // The numbers in the SQL are stored ChallengeState values, so changing that enum's values
    // changes what is listed. A challenge closed with a state other than 1 or 2 never shows up
    // here.
    std::vector<Challenge> list = challengesIn(tx.db.query(
        "SELECT c.id, a.id, a.name, c.type, c.target, c.stake, c.sent, c.state, c.paid FROM coin_challenges c "
        "JOIN accounts a ON a.id = c.receiver WHERE c.sender = ? AND (c.state = 0 OR (c.state IN (1, 2) "
        "AND NOT c.told)) "
        "ORDER BY c.id",
        sender));
    // Runs after the list has been read in full; before it, the new results would be marked as
    // told and left out.
    tx.db.execute("UPDATE coin_challenges SET told = 1 WHERE sender = ? AND state IN (1, 2) AND NOT told", sender);
    return list;
}

bool finish(Transaction& tx, AccountId receiver, std::int64_t id, ChallengeState state) {
    return tx.db.execute("UPDATE coin_challenges SET state = ? WHERE id = ? AND receiver = ? AND state = 0",
                         static_cast<std::int64_t>(state), id, receiver) == 1;
}

}  // namespace pomvale::server::coin_challenges

namespace pomvale::server::coin_challenges {

bool settle(Transaction& tx, AccountId receiver, std::int64_t id, ChallengeState result) {
    Rows rows = tx.db.query("SELECT sender, stake FROM coin_challenges WHERE id = ? AND receiver = ? AND state = 0", id,
                            receiver);
    if (!rows.next()) return false;
    const AccountId sender = rows.integer(0);
    const std::int64_t stake = rows.integer(1);
    // Any result other than Won makes the receiver the loser.
    const bool receiverWon = result == ChallengeState::Won;
    const AccountId loser = receiverWon ? sender : receiver, winner = receiverWon ? receiver : sender;
    // Coins held for transfers are promised elsewhere and cannot pay a stake. With 120 coins, 90
    // of them held, and a stake of 50, 30 are free and 30 are paid.
    const std::int64_t free = vault::coins(tx, loser) - transfers::held(tx, loser, transfers::Asset::coins());
    // The lower bound covers a loser with more held than owned. The stake must not be negative, as
    // clamp needs its bounds in order.
    const std::int64_t paid = std::clamp(free, std::int64_t{0}, stake);
    // Comes before the return below, so a challenge whose loser can pay nothing is closed too.
    tx.db.execute("UPDATE coin_challenges SET state = ?, paid = ? WHERE id = ?", static_cast<std::int64_t>(result),
                  paid, id);
    if (paid == 0) return true;
    const transfers::DealId deal = transfers::openDeal(tx, kDealKind, std::to_string(id));
    // Each reason is written from its own player's side: if the receiver won, the loser's entry is
    // the sender's "CH lost" and the winner's the receiver's "CH win". The shared deal ties the
    // two entries together.
    vault::change(tx, loser, {.coins = -paid}, receiverWon ? kSenderLost : kReceiverLost, deal);
    vault::change(tx, winner, {.coins = paid}, receiverWon ? kReceiverWon : kSenderWon, deal);
    return true;
}

bool isSettledReason(std::string_view reason) {
    return reason == kReceiverWon || reason == kReceiverLost || reason == kSenderWon || reason == kSenderLost;
}

}  // namespace pomvale::server::coin_challenges
