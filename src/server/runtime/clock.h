#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <utility>

#include "server/runtime/loop.h"

namespace pomvale::server {

struct Options;
class Timer;

using Millis = std::chrono::milliseconds;
/// Seconds since 1970.
using UnixTime = std::int64_t;

/// The server's time and its timers: the wall clock, or a manual one that tests move. For the network thread only.
class Clock {
public:
    Clock(const Options& options, Transport& transport, Loop& loop);

    /// The time since the server started. It never jumps.
    Millis now() const;
    UnixTime unixTime() const;
    /// The same in milliseconds.
    Millis unixMillis() const;

    /// Runs `task` after `delay`, provided that the returned timer still lives.
    [[nodiscard]] Timer after(Millis delay, Task task);

    /// Moves the manual clock from timer to timer, letting the work of each come to rest, and then calls `done`.
    void advance(Millis time, Task done);
    /// Moves the manual clock on at once, as the wall clock moves for a server that could not run meanwhile: each timer
    /// that fell due runs once, in order, at the new time, and its work comes to rest before the next. Then `done`.
    void leap(Millis time, Task done);
    bool anyDueWithin(Millis time) const { return !timers_.empty() && timers_.begin()->first.first <= now() + time; }

private:
    friend class Timer;
    /// When a timer is due, and a serial number that keeps equals in order.
    using Key = std::pair<Millis, std::uint64_t>;

    void advanceTo(Millis target, Task done);
    void runDueInTurn(Task done);
    void runDueTimers();
    void setAlarm();
    Task takeFirst();

    Transport& transport_;
    Loop& loop_;
    const bool manual_;
    const std::chrono::seconds manualStart_;
    const std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    Millis manualNow_{0};
    std::map<Key, Task> timers_;
    std::uint64_t serial_ = 0;
};

/// Holds a waiting task. Destroying or overwriting the timer cancels it, so a task may use whatever owns its timer.
class Timer {
public:
    Timer() = default;
    Timer(Timer&& other) noexcept { *this = std::move(other); }
    Timer& operator=(Timer&& other) noexcept {
        cancel();
        clock_ = std::exchange(other.clock_, nullptr);
        key_ = other.key_;
        return *this;
    }
    ~Timer() { cancel(); }

    bool waiting() const { return clock_ && clock_->timers_.contains(key_); }
    void cancel() {
        if (clock_) std::exchange(clock_, nullptr)->timers_.erase(key_);
    }

private:
    friend class Clock;
    Timer(Clock& clock, Clock::Key key) : clock_(&clock), key_(key) {}

    Clock* clock_ = nullptr;
    Clock::Key key_;
};

}  // namespace pomvale::server
