#include "rules/sim/solo/timeouts.h"

#include "rules/sim/solo/run.h"

namespace pomvale::sim {

void after(Run& run, Millis delay, Timeout::Step step) {
    const Millis due = run.now + delay;
    run.timeouts.insert(std::ranges::upper_bound(run.timeouts, due, {}, &Timeout::due), {due, step});
}

void cancel(Run& run, Timeout::Step step) {
    std::erase_if(run.timeouts, [&](const Timeout& timeout) { return timeout.step == step; });
}

void advanceClock(Run& run, Millis now) {
    while (!run.timeouts.empty() && run.timeouts.front().due <= now) {
        const Timeout next = run.timeouts.front();
        run.timeouts.erase(run.timeouts.begin());
        // A step that starts another counts from its own time, not from the frame that found it due.
        run.now = next.due;
        next.step(run);
    }
    run.now = now;
}

}  // namespace pomvale::sim
