#pragma once

#include <optional>
#include <set>

#include "server/player.h"
#include "server/store/database.h"

namespace pomvale::server {

/// One piece of work on the database, which happens whole or not at all. The functions of this folder take it.
struct Transaction {
    Database& db;
    /// Seconds since 1970.
    std::int64_t now;
    /// Kept by vault.h, so that these players can be sent their fresh vault.
    std::set<AccountId> changedVaults = {};
    /// Kept by scheduled_jobs.h: when the earliest of the jobs added here is due, so that the scheduler can wake.
    std::optional<std::int64_t> jobsDueFrom = {};
};

}  // namespace pomvale::server
