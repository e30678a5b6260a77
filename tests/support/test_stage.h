#pragma once

#include <gmock/gmock.h>

#include "platform/display/stage.h"
#include "support/event_loop.h"
#include "support/faults.h"

namespace pomvale::test {

/// A fixture with an empty stage and no game.
struct StageTest : testing::Test {
    StageTest() {
        needEventLoop();
        failOnFaults();
    }

    void frames(int count) {
        while (count-- > 0) scheduler.advanceFrame();
    }
    void click(Point point) {
        stage.feedPress(point);
        stage.feedRelease(point);
    }

    Scheduler scheduler{0ms};
    RecordingDesktop desktop;
    Stage stage{scheduler, desktop};
};

}  // namespace pomvale::test
