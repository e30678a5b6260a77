/*
 * Remembers where and when the pointer was last released, so that a control can tell whether a
 * press follows too closely on an earlier click. Each release restarts a short timer, and
 * secondPress checks that timer and the distance moved.
 */
#include "items/common/double_click.h"

#include <cmath>

#include "platform/display/stage.h"

namespace pomvale::items {
namespace {

constexpr Millis kLongestPause = 400ms;
constexpr double kFarthestDrift = 4;

}  // namespace

DoubleClickWatch::DoubleClickWatch(Node& window) : window_(window) {
    // The click that opened the window may be over already.
    clicked(window.stage().pointerPosition());
    window.stage().released.connect(window, [this](const PointerEvent& event) { clicked(event.position); });
}

void DoubleClickWatch::clicked(Point where) {
    lastClick_ = where;
    recent_.cancel();
    // The callback is empty because only the timer's active state matters.
    recent_ = window_.after(kLongestPause, [] {});
}

bool DoubleClickWatch::secondPress() const {
    const Point drift = window_.stage().pointerPosition() - lastClick_;
    // Both limits must hold: a drift of (3, 2) is about 3.6 and counts, while (3, 3) is about 4.2
    // and does not.
    return recent_.active() && std::hypot(drift.x, drift.y) <= kFarthestDrift;
}

}  // namespace pomvale::items
