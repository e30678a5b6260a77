/*
 * Refuses a repeat of the last closed name until the timer reopens it.
 */
#include "market/action_throttle.h"

namespace pomvale::market {

bool ActionThrottle::admits(std::string_view name) {
    if (can_do) return true;
    if (name == can_do_last) return false;
    // Only close starts this timer again, so it must be called after a pass.
    can_do_to.cancel();
    return true;
}

void ActionThrottle::close(std::string_view name) {
    can_do = false;
    can_do_last = name;
    can_do_to.cancel();
    can_do_to = scope_.after(kGap, [this] { can_do = true; });
}

}  // namespace pomvale::market
