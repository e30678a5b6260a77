#pragma once

#include <vector>

#include "platform/core/signal.h"
#include "rules/sim/core/events.h"

namespace pomvale {
class Mixer;
}

namespace pomvale::run {

/// Passes on what the rules have told since the last call, for a solo run and a race alike: the sounds to the mixer,
/// every other event to `happened`. The list is taken first, since a listener may apply a change with events of its
/// own.
void pumpEvents(std::vector<sim::Event>& events, Mixer& mixer, Signal<const sim::Event&>& happened);

}  // namespace pomvale::run
