#pragma once

#include <string>

#include "platform/core/scope.h"

namespace pomvale::market {

/// Keeps one room action from going out twice within 200 ms, while a different action passes at once. An action that
/// passes closes it on its own name; the re-opening waits 200 ms.
class ActionThrottle {
public:
    explicit ActionThrottle(Scope& scope) : scope_(scope) {}

    /// False for an action that must be dropped. A different action cancels a pending re-opening.
    bool admits(std::string_view name);
    /// Closes it on `name`, and opens it again 200 ms later.
    void close(std::string_view name);

    bool open() const { return can_do; }

private:
    static constexpr Millis kGap = 200ms;

    Scope& scope_;
    bool can_do = true;
    std::string can_do_last;
    Timer can_do_to;
};

}  // namespace pomvale::market
