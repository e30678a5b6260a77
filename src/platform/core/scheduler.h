#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/life.h"

namespace pomvale {

using Millis = std::chrono::milliseconds;
using Action = std::function<void()>;
using namespace std::chrono_literals;

inline constexpr int kFramesPerSecond = 30;

/// The game's clock, and the one place from which its code is called: frames, timers, input and answers all run
/// through `dispatch`, one at a time. It never looks at the real time. Its owner advances it, in step with the wall
/// clock or as fast as a test likes. Game code starts timers through a `Scope`.
class Scheduler {
public:
    /// `unixStart` is the calendar time at which the clock stands at 0.
    explicit Scheduler(Millis unixStart) : unixStart_(unixStart) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Time since the start.
    Millis now() const { return now_; }
    /// Time since 1970-01-01 00:00 UTC.
    Millis unixTime() const { return unixStart_ + now_; }
    std::int64_t frameCount() const { return frames_; }

    /// Runs one event. An exception ends only this event, and is reported as a fault.
    void dispatch(const Action& event);
    /// Runs `step` as soon as the current event has ended, and so before the next picture is drawn.
    void afterEvent(Life owner, Action step);
    /// Keeps `object` until the current event has ended, as the running code may be its own.
    void releaseAfterEvent(std::shared_ptr<void> object);

    Timer addTimer(Life owner, Millis delay, bool repeats, Action action);
    /// Runs on every `stride`-th frame, counted on the frame clock, so that the frames between sleep.
    Timer addFrameStep(Life owner, Action action, int stride = 1);

    /// Runs every timer and frame that falls due up to `time`, in order.
    void advanceTo(Millis time);
    void advanceFrame() { advanceTo(nextFrameTime()); }
    /// Gives up the frames due before `time` but the last, so that a stalled game does not race to catch up.
    void dropFramesBefore(Millis time);

    Millis nextFrameTime() const;
    /// When the next timer or frame step has work to do; nothing while the game only waits for input.
    std::optional<Millis> nextWork() const;
    /// Called after every event. The window uses it to repaint and to plan its next wake-up.
    void onActivity(Action observer) { activity_ = std::move(observer); }
    /// For an owner that sleeps between advances: an event from outside first brings the clock up to `wallClock`.
    void followClock(std::function<Millis()> wallClock) { wallClock_ = std::move(wallClock); }

private:
    struct Task {
        Life owner;
        Life own;
        Action action;
        Millis period{0};
        /// A frame step's: it runs on the frames whose number this divides.
        int stride = 1;

        bool wanted() const { return owner.active() && own.active(); }
    };

    void runGuarded(const Action& action);
    void runFirstTimer();
    void runFrame();

    Millis unixStart_;
    Millis now_{0};
    std::int64_t frames_ = 0;
    int depth_ = 0;
    std::multimap<Millis, Task> timers_;
    std::vector<std::unique_ptr<Task>> frameSteps_;
    std::vector<Task> afterEvent_;
    std::vector<std::shared_ptr<void>> released_;
    Action activity_;
    std::function<Millis()> wallClock_;
    bool advancing_ = false;
};

}  // namespace pomvale
