/*
 * Drives a scheduler whose clock moves only when told to, and reads back the order and time at
 * which work ran. The fixture's scope owns the timers, frame callbacks and connections, and note()
 * turns them into log lines. The tests cover ordering, what a restarted scope drops, an exception
 * inside an event and a repeated connection.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "platform/core/signal.h"
#include "support/faults.h"

namespace pomvale {
namespace {

using testing::ElementsAre;

struct SchedulerTest : testing::Test {
    Scheduler scheduler{0ms};
    Scope scope{scheduler};
    std::vector<std::string> log;

    Action note(std::string text) {
        // The clock is read when the action runs, not when it is made, so one entry such as
        // "first@10" proves both order and moment.
        return [this, text] { log.push_back(text + "@" + std::to_string(scheduler.now().count())); };
    }
};

TEST_F(SchedulerTest, TimersAndFramesRunInOrderOfTime) {
    scope.eachFrame(note("frame"));
    scope.every(40ms, note("tick"));
    scope.after(10ms, note("first"));
    scope.after(10ms, note("second"));
    scheduler.advanceTo(100ms);
    // The frames lie a third of 100 ms apart, rounded up to whole milliseconds: 33.3 gives 34 and
    // 66.7 gives 67. Timers due together keep the order they were added in.
    EXPECT_THAT(log, ElementsAre("first@10", "second@10", "frame@34", "tick@40", "frame@67", "tick@80", "frame@100"));

    scheduler.advanceTo(1h);
    EXPECT_EQ(scheduler.frameCount(), 3600 * kFramesPerSecond) << "frames must not drift";
}

TEST_F(SchedulerTest, EverythingEndsWithItsScope) {
    Signal<> signal;
    signal.connect(scope, note("signal"));
    scope.after(10ms, note("timer"));
    scope.eachFrame(note("frame"));
    const auto answer = scope.guard(note("answer"));

    scope.restart();
    scope.after(20ms, note("cancelled")).cancel();
    scope.after(30ms, note("fresh"));
    signal.emit();
    answer();
    scheduler.advanceTo(1s);
    EXPECT_THAT(log, ElementsAre("fresh@30"));
    EXPECT_FALSE(scheduler.nextWork());
}

TEST_F(SchedulerTest, AnExceptionEndsOnlyItsOwnEvent) {
    test::ExpectedFaults faults;
    scope.after(1ms, [this] {
        scope.afterEvent(note("first-frame step"));
        throw std::runtime_error("broken");
    });
    scope.after(2ms, note("next"));
    scheduler.advanceTo(5ms);
    // The step was queued before the throw and still runs, within the same millisecond.
    EXPECT_THAT(log, ElementsAre("first-frame step@1", "next@2"));
    EXPECT_THAT(faults.seen, ElementsAre("broken"));
}

TEST_F(SchedulerTest, TheSameHandlerRegistersOnce) {
    struct Counter : Scope {
        using Scope::Scope;
        void add(int amount) { sum += amount; }
        int sum = 0;
    } counter(scheduler);
    Signal<int> signal;
    signal.connect(counter, &Counter::add);
    signal.connect(counter, &Counter::add);
    signal.emit(3);
    EXPECT_EQ(counter.sum, 3);
}

}  // namespace
}  // namespace pomvale
