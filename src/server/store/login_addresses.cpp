/*
 * Answers where accounts were made and used from; each pair of account and address holds just the
 * time of its latest login.
 */
#include "server/store/login_addresses.h"

namespace pomvale::server::login_addresses {

int accountsMadeFrom(Transaction& tx, std::string_view address, std::int64_t since) {
    return static_cast<int>(
        tx.db.integer("SELECT count(*) FROM accounts WHERE made_from = ? AND created >= ?", address, since).value());
}

void noteLogin(Transaction& tx, AccountId account, std::string_view address, std::int64_t forgetBefore) {
    tx.db.execute(
        "INSERT INTO login_addresses (account, address, last) VALUES (?, ?, ?) "
        "ON CONFLICT (account, address) DO UPDATE SET last = excluded.last",
        account, address, tx.now);
    // The bound matches `last >= since` in hasLoggedInFrom(): a login exactly at `forgetBefore` is
    // kept. Asking there about an earlier time can miss addresses already forgotten.
    tx.db.execute("DELETE FROM login_addresses WHERE account = ? AND last < ?", account, forgetBefore);
}

bool hasLoggedInFrom(Transaction& tx, AccountId account, std::string_view address, std::int64_t since) {
    return tx.db
        .integer("SELECT 1 FROM login_addresses WHERE account = ? AND address = ? AND last >= ?", account, address,
                 since)
        .has_value();
}

}  // namespace pomvale::server::login_addresses
