/*
 * Lets the two sides of a closed deal rate each other, one point for each deal. `dealClosed` adds
 * a rating owed in each direction; `give` uses one up, counts it against the giver's day and adds
 * it to the recipient's score. The untold and unread counters hold what has not yet been passed
 * on, until `takeUntold` and `takeUnread` draw them down.
 */
#include "server/store/trust_points.h"

#include "protocol/web/trust_points.h"
#include "server/refusal.h"

namespace pomvale::server::trust_points {
namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;
constexpr int kForbidden = 403;

std::int64_t dayOf(std::int64_t now) {
    // Days change at midnight UTC: 86399 is still day 0 and 86400 is day 1.
    return now / kSecondsPerDay;
}

}  // namespace

void dealClosed(Transaction& tx, AccountId seller, AccountId buyer) {
    for (const auto& [giver, recipient] : {std::pair{seller, buyer}, std::pair{buyer, seller}}) {
        // Debts add up: three deals between the same two allow three points each way.
        tx.db.execute(
            "INSERT INTO trust_dues (giver, recipient, unrated, untold) VALUES (?, ?, 1, 0)"
            " ON CONFLICT DO UPDATE SET unrated = unrated + 1",
            giver, recipient);
    }
}

std::int64_t pointsLeft(Transaction& tx, AccountId account) {
    const std::int64_t given =
        tx.db.integer("SELECT points FROM trust_given WHERE account = ? AND day = ?", account, dayOf(tx.now))
            .value_or(0);
    // Never below 0, even if more was given today than the limit now allows.
    return std::max<std::int64_t>(0, protocol::trust::kPointsPerDay - given);
}

std::int64_t takeUnread(Transaction& tx, AccountId account) {
    // Read and reset in one transaction, so each point is reported once.
    const std::int64_t unread = tx.db.integer("SELECT unread FROM trust_scores WHERE account = ?", account).value_or(0);
    if (unread > 0) tx.db.execute("UPDATE trust_scores SET unread = 0 WHERE account = ?", account);
    return unread;
}

void give(Transaction& tx, AccountId giver, AccountId recipient) {
    const std::int64_t unrated =
        tx.db.integer("SELECT unrated FROM trust_dues WHERE giver = ? AND recipient = ?", giver, recipient).value_or(0);
    // Both checks come before the first write, so a refused rating uses up neither the deal nor
    // the day's points.
    if (unrated < 1) throw Refusal("There is no deal of yours with that trader to rate.", kForbidden);
    if (pointsLeft(tx, giver) < 1) throw Refusal("You have no trust points left today.", kForbidden);
    tx.db.execute("UPDATE trust_dues SET unrated = unrated - 1, untold = untold + 1 WHERE giver = ? AND recipient = ?",
                  giver, recipient);
    // The first point of a day makes a new row, so the limit starts afresh without a reset.
    tx.db.execute(
        "INSERT INTO trust_given (account, day, points) VALUES (?, ?, 1) ON CONFLICT DO UPDATE SET points = points + 1",
        giver, dayOf(tx.now));
    tx.db.execute(
        "INSERT INTO trust_scores (account, points, reports, unread) VALUES (?, 1, 0, 1)"
        " ON CONFLICT DO UPDATE SET points = points + 1, unread = unread + 1",
        recipient);
}

bool takeUntold(Transaction& tx, AccountId giver, AccountId recipient) {
    // The condition keeps the counter from falling below 0, and the number of changed rows tells
    // whether there was one to take.
    return tx.db.execute("UPDATE trust_dues SET untold = untold - 1 WHERE giver = ? AND recipient = ? AND untold > 0",
                         giver, recipient) > 0;
}

Score score(Transaction& tx, AccountId account) {
    Rows rows = tx.db.query("SELECT points, reports FROM trust_scores WHERE account = ?", account);
    // An account that nobody has rated has no row and gets the default score.
    if (!rows.next()) return {};
    return {rows.integer(0), rows.integer(1)};
}

}  // namespace pomvale::server::trust_points
