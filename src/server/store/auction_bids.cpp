/*
 * Keeps one running sum per account with a single upsert: paying 300 and then 250 leaves 550.
 */
#include "server/store/auction_bids.h"

namespace pomvale::server::auction_bids {

void add(Transaction& tx, AccountId account, std::int64_t paid) {
    tx.db.execute(
        "INSERT INTO auction_bids (account, paid) VALUES (?, ?) "
        "ON CONFLICT (account) DO UPDATE SET paid = paid + excluded.paid",
        account, paid);
}

}  // namespace pomvale::server::auction_bids
