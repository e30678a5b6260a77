#include "server/store/item_notices.h"

namespace pomvale::server::item_notices {

void add(Transaction& tx, AccountId account, const std::string& item) {
    tx.db.execute("INSERT INTO item_notices (account, item) VALUES (?, ?)", account, item);
}

std::vector<Notice> take(Transaction& tx) {
    std::vector<Notice> notices;
    std::int64_t last = 0;
    for (Rows rows = tx.db.query("SELECT id, account, item FROM item_notices ORDER BY id"); rows.next();) {
        last = rows.integer(0);
        notices.push_back({rows.integer(1), rows.text(2)});
    }
    // Most looks find nothing, and then write nothing. A row that another process adds meanwhile waits for the next.
    if (!notices.empty()) tx.db.execute("DELETE FROM item_notices WHERE id <= ?", last);
    return notices;
}

}  // namespace pomvale::server::item_notices
