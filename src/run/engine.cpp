/*
 * Drives a solo run from the stage. Frames, keys, touches and troll boxes become timed steps,
 * which are added to the proof and then performed on the run. Both those steps and unrecorded
 * changes go through apply, which brings the clock, the view and the listeners up to date around
 * the change.
 */
#include "run/engine.h"

#include <utility>

#include "platform/display/stage.h"
#include "rules/sim/solo/timeouts.h"
#include "run/event_pump.h"
#include "run/key_bindings.h"

namespace pomvale::run {

body_832::body_832(Place place, sim::RunSetup setup, std::uint64_t seed, Mixer& mixer)
    : Node(std::move(place)),
      mixer_(mixer),
      opened_(scheduler().now()),
      run_(std::move(setup), Random(seed), Millis{0}) {
    eachFrame([this] { act(sim::Act::Frame); });
    stage().keyDown.connect(*this, [this](const KeyEvent& event) { onKey(event, true); });
    stage().keyUp.connect(*this, [this](const KeyEvent& event) { onKey(event, false); });
    stage().pressed.connect(*this, [this](const PointerEvent& event) {
        // Only a touch that hits no other node jumps, so pressing a button on the screen does not.
        if (!steerable || !event.touch || event.target) return;
        touching_ = true;
        act(sim::Act::JumpPressed);
    });
    stage().released.connect(*this, [this](const PointerEvent&) {
        // The flag is cleared as it is read, so a release without a jump press before it adds no
        // step.
        if (std::exchange(touching_, false)) act(sim::Act::JumpReleased);
    });
}

Millis body_832::elapsed() const {
    return scheduler().now() - opened_;
}

void body_832::act(sim::Act act, std::uint32_t arg) {
    const sim::Step step{.at = elapsed(), .act = act, .arg = arg};
    proof_.steps.push_back(step);
    apply([&step](sim::Run& run) { sim::perform(run, step); });
}

void body_832::dropTrollBox(std::int32_t x, std::int32_t y) {
    const sim::Step step{.at = elapsed(), .act = sim::Act::TrollBox, .x = x, .y = y};
    proof_.steps.push_back(step);
    apply([&step](sim::Run& run) { sim::perform(run, step); });
}

void body_832::apply(const std::function<void(sim::Run&)>& change) {
    // Timeouts already due must run before the change, which then sees the run as it stands at
    // this moment.
    sim::advanceClock(run_, elapsed());
    change(run_);
    view_.update();
    // The view is updated first, so listeners to the events find it matching the run.
    pumpEvents(run_.events, mixer_, happened);
    changed.emit();
}

void body_832::onKey(const KeyEvent& event, bool down) {
    const std::optional<sim::Control> control = controlOf(event.key);
    // A release counts even while typing, or a key held as the field took the focus would stick.
    if (!control || (down && (event.typing || !steerable))) return;
    const auto arg = static_cast<std::uint32_t>(*control);
    act(!down ? sim::Act::KeyUp : event.repeat ? sim::Act::KeyRepeat : sim::Act::KeyDown, arg);
}

}  // namespace pomvale::run
