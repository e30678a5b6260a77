#pragma once

#include <vector>

#include "rules/sim/core/world.h"

namespace pomvale::sim {

struct Run;

/// A step of the rules that waits for the clock instead of for frames, so a pause does not hold it.
struct Timeout {
    using Step = void (*)(Run&);

    Millis due;
    Step step;
};

void after(Run& run, Millis delay, Timeout::Step step);
void cancel(Run& run, Timeout::Step step);
/// Tells the run the time, and takes the steps that have fallen due. Call it before each frame and each input.
void advanceClock(Run& run, Millis now);

}  // namespace pomvale::sim
