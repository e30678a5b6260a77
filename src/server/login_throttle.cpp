/*
 * Keeps a count of tries and the time of the next permitted one under each key, and refuses a try
 * that comes before it.
 */
#include "server/login_throttle.h"

#include <fmt/core.h>

#include <algorithm>

#include "server/refusal.h"

namespace pomvale::server {
namespace {

constexpr int kMostDoublings = 8;
constexpr std::chrono::hours kForgottenAfter{1};

}  // namespace

void LoginThrottle::attempt(const std::string& key, Millis now) {
    if (now >= nextSweep_) {
        // An hour after its wait has ended, a key starts again from no failures.
        std::erase_if(failures_, [&](const auto& entry) { return entry.second.nextTry + kForgottenAfter < now; });
        nextSweep_ = now + kForgottenAfter;
    }
    Failures& failures = failures_[key];
    if (now < failures.nextTry) {
        const auto seconds = std::chrono::ceil<std::chrono::seconds>(failures.nextTry - now).count();
        const std::string reason = fmt::format("Too many wrong passwords, wait {} s", seconds);
        // Thrown before the count goes up, so an early try does not lengthen the wait.
        throw Refusal(reason, reason + ".");
    }
    const int doublings = ++failures.count - freeTries_;
    // With 5 free tries and a delay of 1 s, the first four set no wait, the fifth sets 1 s, the
    // sixth 2 s, and from the thirteenth on it stays at 256 s.
    failures.nextTry = doublings < 0 ? now : now + firstDelay_ * (1 << std::min(doublings, kMostDoublings));
}

}  // namespace pomvale::server
