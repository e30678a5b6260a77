/*
 * Counts deals in one row for each account and UTC day, so a new day starts from 0 with nothing to
 * reset.
 */
#include "server/store/marketplace_deals.h"

namespace pomvale::server::marketplace_deals {
namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;

// Second 86,399 is still day 0 and 86,400 is day 1: the day turns at midnight UTC.
std::int64_t dayOf(std::int64_t now) {
    return now / kSecondsPerDay;
}

}  // namespace

std::int64_t today(Transaction& tx, AccountId account) {
    return tx.db.integer("SELECT deals FROM marketplace_deals WHERE account = ? AND day = ?", account, dayOf(tx.now))
        .value_or(0);
}

void count(Transaction& tx, AccountId account) {
    tx.db.execute(
        "INSERT INTO marketplace_deals (account, day, deals) VALUES (?, ?, 1)"
        " ON CONFLICT DO UPDATE SET deals = deals + 1",
        account, dayOf(tx.now));
}

}  // namespace pomvale::server::marketplace_deals
