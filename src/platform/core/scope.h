#pragma once

#include <utility>

#include "platform/core/life.h"
#include "platform/core/scheduler.h"

namespace pomvale {

/// The owner of timers, listeners and requests: they all end when it does. Every display node is a scope. Anything
/// else that waits for something holds one.
class Scope {
public:
    explicit Scope(Scheduler& scheduler) : scheduler_(scheduler) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { life_.cancel(); }

    Scheduler& scheduler() const { return scheduler_; }
    const Life& life() const { return life_; }

    Timer after(Millis delay, Action action) { return scheduler_.addTimer(life_, delay, false, std::move(action)); }
    Timer every(Millis period, Action action) { return scheduler_.addTimer(life_, period, true, std::move(action)); }
    /// Runs `action` once a frame, from the next frame on.
    Timer eachFrame(Action action) { return scheduler_.addFrameStep(life_, std::move(action)); }
    /// Runs `action` on every `stride`-th frame of the frame clock.
    Timer everyFrames(int stride, Action action) { return scheduler_.addFrameStep(life_, std::move(action), stride); }
    /// Runs `action` when the current event has ended. From a constructor this is a clip's first-frame step: after
    /// its opener has returned, before it is first drawn.
    void afterEvent(Action action) { scheduler_.afterEvent(life_, std::move(action)); }

    /// Wraps a callback so that it does nothing once this scope has ended or restarted.
    template <typename Callback>
    auto guard(Callback callback) const {
        return [life = life_, callback = std::move(callback)](auto&&... arguments) {
            if (life.active()) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// Ends everything started so far and begins afresh: the way to drop a superseded answer.
    void restart() {
        life_.cancel();
        life_ = Life::begin();
    }

protected:
    void end() { life_.cancel(); }

private:
    Scheduler& scheduler_;
    Life life_ = Life::begin();
};

}  // namespace pomvale
