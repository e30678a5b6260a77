/*
 * Runs timers, frame steps and outside events on one clock. Timers and frame steps reach their
 * actions through dispatch(), which contains exceptions and, at the outermost level, drains the
 * work put off until after the event. advanceTo() merges timers and frames in order of time, and
 * now_ never goes back.
 */
#include "platform/core/scheduler.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/core/faults.h"

namespace pomvale {
namespace {

Millis timeOfFrame(std::int64_t frame) {
    // Rounds up to a whole millisecond: at 60 frames per second, frame 1 falls on 1059 / 60 = 17
    // ms, and 17 * 60 / 1000 leads back to frame 1.
    return Millis((frame * 1000 + kFramesPerSecond - 1) / kFramesPerSecond);
}

}  // namespace

void Scheduler::runGuarded(const Action& action) {
    try {
        action();
    } catch (const std::exception& error) {
        reportFault(error.what());
    }
}

void Scheduler::dispatch(const Action& event) {
    // Nested events keep the time of the outer one, and advanceTo() sets the clock itself.
    if (wallClock_ && depth_ == 0 && !advancing_) {
        // Never past work that is due, which is the owner's to run.
        now_ = std::max(now_, std::min(wallClock_(), nextWork().value_or(Millis::max()) - 1ms));
        frames_ = std::max(frames_, now_.count() * kFramesPerSecond / 1000);
    }
    ++depth_;
    runGuarded(event);
    if (depth_ == 1) {
        // Steps and destructors may put off more work, so this repeats until both lists are empty.
        // Each list is swapped out first, so that additions do not disturb the one being walked.
        while (!afterEvent_.empty() || !released_.empty()) {
            for (const Task& step : std::exchange(afterEvent_, {})) {
                // Checked just before the run, since an earlier step may have ended this owner.
                if (step.owner.active()) runGuarded(step.action);
            }
            std::exchange(released_, {}).clear();
        }
    }
    if (--depth_ == 0 && activity_) activity_();
}

void Scheduler::afterEvent(Life owner, Action step) {
    afterEvent_.push_back({.owner = std::move(owner), .action = std::move(step)});
}

void Scheduler::releaseAfterEvent(std::shared_ptr<void> object) {
    released_.push_back(std::move(object));
}

Timer Scheduler::addTimer(Life owner, Millis delay, bool repeats, Action action) {
    const Timer timer = Life::begin();
    // At least 1 ms, so that a timer which adds itself again cannot hold the clock in place, and a
    // repeating one never gets period 0, the mark of a single shot.
    delay = std::max(delay, 1ms);
    timers_.emplace(now_ + delay, Task{std::move(owner), timer, std::move(action), repeats ? delay : 0ms});
    return timer;
}

Timer Scheduler::addFrameStep(Life owner, Action action, int stride) {
    const Timer timer = Life::begin();
    // Held by pointer, so that a running step stays where it is when its action adds others and
    // the vector grows.
    frameSteps_.push_back(std::make_unique<Task>(
        Task{.owner = std::move(owner), .own = timer, .action = std::move(action), .stride = std::max(stride, 1)}));
    return timer;
}

Millis Scheduler::nextFrameTime() const {
    return timeOfFrame(frames_ + 1);
}

std::optional<Millis> Scheduler::nextWork() const {
    std::optional<Millis> next;
    // A cancelled timer stays in the map until its time comes, so this may be earlier than the
    // next real work.
    if (!timers_.empty()) next = timers_.begin()->first;
    for (const auto& step : frameSteps_) {
        if (!step->wanted()) continue;
        // The next multiple of the stride: after frame 7 with stride 3, that is frame 9.
        const std::int64_t frame = (frames_ / step->stride + 1) * step->stride;
        next = std::min(next.value_or(Millis::max()), timeOfFrame(frame));
    }
    return next;
}

void Scheduler::advanceTo(Millis time) {
    advancing_ = true;
    // Work put off outside an event is drained by an empty one before time moves on.
    if (!afterEvent_.empty() || !released_.empty()) dispatch([] {});
    while (true) {
        const Millis frameTime = nextFrameTime();
        // A timer due at the same time as a frame runs before it.
        if (!timers_.empty() && timers_.begin()->first <= std::min(time, frameTime)) {
            runFirstTimer();
        } else if (frameTime <= time) {
            runFrame();
        } else {
            break;
        }
    }
    now_ = std::max(now_, time);
    advancing_ = false;
}

void Scheduler::dropFramesBefore(Millis time) {
    // The 1 taken off leaves the latest frame at or before this time still to run.
    frames_ = std::max(frames_, time.count() * kFramesPerSecond / 1000 - 1);
}

void Scheduler::runFirstTimer() {
    auto entry = timers_.extract(timers_.begin());
    Task& task = entry.mapped();
    if (!task.wanted()) return;
    now_ = std::max(now_, entry.key());
    if (task.period == 0ms) task.own.cancel();
    // Counted from the due time rather than now_, so a late run causes no drift. The copy shares
    // its life with the handle, so the action can still cancel it.
    if (task.period > 0ms) timers_.emplace(entry.key() + task.period, task);
    dispatch(task.action);
}

void Scheduler::runFrame() {
    now_ = std::max(now_, nextFrameTime());
    ++frames_;
    // Steps added during this frame wait for the next one.
    for (std::size_t i = 0, count = frameSteps_.size(); i < count; ++i) {
        if (const Task& step = *frameSteps_[i]; step.wanted() && frames_ % step.stride == 0) dispatch(step.action);
    }
    // Erased only after the loop, whose indices would otherwise shift.
    std::erase_if(frameSteps_, [](const auto& step) { return !step->wanted(); });
}

}  // namespace pomvale
