#include "run/engine.h"

#include <utility>

#include "platform/display/stage.h"
#include "rules/sim/solo/loop.h"
#include "run/event_pump.h"
#include "run/key_bindings.h"

namespace pomvale::run {

body_832::body_832(Place place, sim::RunSetup setup, Random& random, Mixer& mixer)
    : Node(std::move(place)), mixer_(mixer), run_(std::move(setup), Random(random.bits()), scheduler().now()) {
    eachFrame([this] { apply(sim::loop); });
    stage().keyDown.connect(*this, [this](const KeyEvent& event) { onKey(event, true); });
    stage().keyUp.connect(*this, [this](const KeyEvent& event) { onKey(event, false); });
    stage().pressed.connect(*this, [this](const PointerEvent& event) {
        if (!steerable || !event.touch || event.target) return;
        touching_ = true;
        apply(sim::jump_pressed);
    });
    stage().released.connect(*this, [this](const PointerEvent&) {
        if (std::exchange(touching_, false)) apply(sim::jump_released);
    });
}

void body_832::apply(const std::function<void(sim::Run&)>& change) {
    sim::advanceClock(run_, scheduler().now());
    change(run_);
    view_.update();
    pumpEvents(run_.events, mixer_, happened);
    changed.emit();
}

void body_832::onKey(const KeyEvent& event, bool down) {
    const std::optional<sim::Control> control = controlOf(event.key);
    // A release counts even while typing, or a key held as the field took the focus would stick.
    if (!control || (down && (event.typing || !steerable))) return;
    apply([&](sim::Run& run) { down ? sim::keydown(run, *control, event.repeat) : sim::keyup(run, *control); });
}

}  // namespace pomvale::run
