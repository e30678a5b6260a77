#pragma once

#include <chrono>
#include <string>
#include <unordered_map>

namespace pomvale::server {

/// Slows the guessing of passwords. After `freeTries` failures in a row under one key, each further try must wait twice
/// as long as the last. A try counts as failed from its start, so many tries at once gain nothing.
class LoginThrottle {
public:
    using Millis = std::chrono::milliseconds;

    LoginThrottle(Millis firstDelay, int freeTries) : firstDelay_(firstDelay), freeTries_(freeTries) {}

    /// Counts a try, or throws Refusal if it comes too soon.
    void attempt(const std::string& key, Millis now);
    void succeeded(const std::string& key) { failures_.erase(key); }

private:
    struct Failures {
        int count = 0;
        Millis nextTry{0};
    };

    Millis firstDelay_;
    int freeTries_;
    std::unordered_map<std::string, Failures> failures_;
    Millis nextSweep_{0};
};

}  // namespace pomvale::server
