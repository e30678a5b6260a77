#pragma once

#include <functional>

#include "platform/core/scheduler.h"

// A game in a window gets its answers from the window's event loop. These serve one that has no such loop, or has
// left it. They must not be called from inside an event of the game.
namespace pomvale {

/// Delivers whatever has arrived. With nothing to deliver, waits up to `limit` of real time for the first thing.
void pumpIo(Millis limit = 0ms);

/// Delivers what arrives until `done` holds. False when `limit` of real time ran out first.
bool pumpIoUntil(const std::function<bool()>& done, Millis limit);

}  // namespace pomvale
