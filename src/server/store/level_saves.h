#pragma once

#include <vector>

#include "server/store/transaction.h"

/// The slots in which a player keeps unfinished levels.
namespace pomvale::server::level_saves {

struct Save {
    std::int64_t id;
    /// Seconds since 1970.
    std::int64_t saved;
};

/// The game shows the saves by their position in this list, so it also moves them up into the first slots.
std::vector<Save> list(Transaction& tx, AccountId account);
/// Nothing unless the save is the account's own.
std::optional<std::string> load(Transaction& tx, AccountId account, std::int64_t id);
void save(Transaction& tx, AccountId account, std::int64_t slot, std::string_view level);

}  // namespace pomvale::server::level_saves
