#pragma once

#include <string>
#include <vector>

#include "server/store/transaction.h"

/// Items handed to players from outside the server, by the operator's commands, which a running server is to tell of.
namespace pomvale::server::item_notices {

struct Notice {
    AccountId account = 0;
    std::string item;

    bool operator==(const Notice&) const = default;
};

void add(Transaction& tx, AccountId account, const std::string& item);
/// Those added since the last take, oldest first, which are taken off the table.
std::vector<Notice> take(Transaction& tx);

}  // namespace pomvale::server::item_notices
