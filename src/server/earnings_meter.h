#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "server/player.h"

namespace pomvale::server {

/// Counts what each player has claimed for each reason that the server cannot check, minute by minute over the last
/// hour, so that a claim beyond the reason's ceiling is refused without a look at the database. It belongs to the
/// network thread and starts afresh with the server, which at worst grants a further hour's worth.
class EarningsMeter {
public:
    using Millis = std::chrono::milliseconds;

    /// Counts `amount` and tells whether the last hour stays within `perHour` with it. One that does not is not
    /// counted.
    bool take(AccountId account, std::string_view reason, std::int64_t amount, std::int64_t perHour, Millis now);

private:
    struct Minute {
        std::int64_t minute, coins;
    };
    struct Meter {
        std::deque<Minute> minutes;
        std::int64_t lastHour = 0;
    };

    static void forget(Meter& meter, std::int64_t minute);

    std::map<std::pair<AccountId, std::string>, Meter> meters_;
    std::int64_t nextSweep_ = 0;
};

}  // namespace pomvale::server
