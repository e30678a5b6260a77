/*
 * Keeps a sliding sum of coins for each pair of account and reason. A claim first drops the
 * minutes that have left the hour, then is tested against the sum and added to it.
 */
#include "server/earnings_meter.h"

#include <iterator>

namespace pomvale::server {
namespace {

constexpr std::int64_t kMinutesInAnHour = 60;

}  // namespace

void EarningsMeter::forget(Meter& meter, std::int64_t minute) {
    // At minute 100 this drops 40 and keeps 41 to 100. The oldest minute is in front, so the loop
    // can stop at the first one that stays.
    while (!meter.minutes.empty() && meter.minutes.front().minute <= minute - kMinutesInAnHour) {
        meter.lastHour -= meter.minutes.front().coins;
        meter.minutes.pop_front();
    }
}

bool EarningsMeter::take(AccountId account, std::string_view reason, std::int64_t amount, std::int64_t perHour,
                         Millis now) {
    const std::int64_t minute = std::chrono::duration_cast<std::chrono::minutes>(now).count();
    if (minute >= nextSweep_) {
        // Clears out the meters of players who claim nothing more, which no later claim would
        // visit.
        for (auto entry = meters_.begin(); entry != meters_.end();) {
            forget(entry->second, minute);
            entry = entry->second.minutes.empty() ? meters_.erase(entry) : std::next(entry);
        }
        nextSweep_ = minute + kMinutesInAnHour;
    }
    Meter& meter = meters_[{account, std::string(reason)}];
    forget(meter, minute);
    // Subtracting avoids a sum that a huge amount could overflow. With 450 of 500 used, 50 passes
    // and 51 does not.
    if (amount > perHour - meter.lastHour) return false;
    if (meter.minutes.empty() || meter.minutes.back().minute != minute) meter.minutes.push_back({minute, 0});
    meter.minutes.back().coins += amount;
    meter.lastHour += amount;
    return true;
}

}  // namespace pomvale::server
