#pragma once

// What the parts of the room screen (market_screen*.cpp) share.

#include <algorithm>
#include <cmath>

#include "catalog/market_map.h"
#include "platform/display/node.h"
#include "protocol/message.h"

namespace pomvale::market::screen {

using namespace std::chrono_literals;

/// A window slides up from under the bar in this long, and back down in this long.
inline constexpr Millis kSlideIn = 300ms, kSlideOut = 200ms;

/// A room position as the room's messages carry it: whole units, and nothing beyond what a number there can hold.
inline protocol::Integer whole(double value) {
    return static_cast<protocol::Integer>(std::trunc(std::clamp(value, -1e15, 1e15)));
}

inline catalog::market::MapPoint positionOf(const Node& node) {
    return {node.x, node.y};
}

inline double distance(catalog::market::MapPoint a, catalog::market::MapPoint b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace pomvale::market::screen
