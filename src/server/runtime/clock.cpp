/*
 * Timers sit in a map ordered by due time and serial number, so the first entry is the next to
 * run. On the wall clock, one transport alarm set for that entry leads to `runDueTimers`. On the
 * manual clock no alarm is set: `advance` and `leap` take the timers out themselves, one per
 * round, and a round starts only when the backlog of the last has cleared.
 */
#include "server/runtime/clock.h"

#include "server/transport/transport.h"

namespace pomvale::server {

using std::chrono::duration_cast;

Clock::Clock(const Options& options, Transport& transport, Loop& loop)
    : transport_(transport), loop_(loop), manual_(options.manualClock), manualStart_(options.manualClockStart) {}

Millis Clock::now() const {
    return manual_ ? manualNow_ : duration_cast<Millis>(std::chrono::steady_clock::now() - started_);
}

UnixTime Clock::unixTime() const {
    return duration_cast<std::chrono::seconds>(unixMillis()).count();
}

Millis Clock::unixMillis() const {
    if (manual_) return manualStart_ + manualNow_;
    return duration_cast<Millis>(std::chrono::system_clock::now().time_since_epoch());
}

Timer Clock::after(Millis delay, Task task) {
    const Key key{now() + std::max(delay, Millis{0}), ++serial_};
    timers_.emplace(key, std::move(task));
    // A later timer needs no alarm of its own, because `runDueTimers` sets the next one whenever
    // it ends.
    if (timers_.begin()->first == key) setAlarm();
    return {*this, key};
}

void Clock::advance(Millis time, Task done) {
    advanceTo(manualNow_ + time, std::move(done));
}

void Clock::advanceTo(Millis target, Task done) {
    // With timers at 100 and 250 and a target of 200, the first round stops at 100 and runs that
    // timer; the second finds 250 beyond the target and rests at 200.
    if (timers_.empty() || timers_.begin()->first.first > target) {
        manualNow_ = std::max(manualNow_, target);
        return done();
    }
    manualNow_ = timers_.begin()->first.first;
    auto backlog = std::make_shared<Backlog>();
    // Deferred, so that the next round begins as a task of its own and not inside the end of the
    // last one.
    backlog->onCleared = [=, this] { loop_.defer([=, this] { advanceTo(target, done); }); };
    loop_.run(std::move(backlog), takeFirst());
}

void Clock::leap(Millis time, Task done) {
    manualNow_ += time;
    runDueInTurn(std::move(done));
}

void Clock::runDueInTurn(Task done) {
    if (timers_.empty() || timers_.begin()->first.first > manualNow_) return done();
    auto backlog = std::make_shared<Backlog>();
    backlog->onCleared = [=, this] { loop_.defer([=, this] { runDueInTurn(done); }); };
    loop_.run(std::move(backlog), takeFirst());
}

void Clock::runDueTimers() {
    // Read once, so that timers which fall due later, while these run, are left to the next alarm.
    const Millis due = now();
    while (!timers_.empty() && timers_.begin()->first.first <= due) loop_.run(nullptr, takeFirst());
    setAlarm();
}

void Clock::setAlarm() {
    if (manual_ || timers_.empty()) return;
    transport_.setAlarm(timers_.begin()->first.first - now(), [this] { runDueTimers(); });
}

Task Clock::takeFirst() {
    return std::move(timers_.extract(timers_.begin()).mapped());
}

}  // namespace pomvale::server
