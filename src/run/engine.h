#pragma once

#include "catalog/outfit.h"
#include "platform/core/signal.h"
#include "platform/display/node.h"
#include "rules/sim/solo/run.h"
#include "run/view/run_view.h"

namespace pomvale {
class Mixer;
}

namespace pomvale::run {

/// The engine of a solo run on the stage. It gives the rules their frames, their time and the player's input, plays
/// their sounds and passes on their other events. Its position is the camera's, so its children live in the world.
class body_832 : public Node {
public:
    body_832(Place place, sim::RunSetup setup, Random& random, Mixer& mixer);

    const sim::Run& run() const { return run_; }
    RunView& view() { return view_; }
    /// The one way to change the run from outside: `body.apply(sim::respawn)`.
    void apply(const std::function<void(sim::Run&)>& change);

    /// When cleared, the runner takes no new input: in the editor, and behind the result of a level.
    bool steerable = true;

    Signal<const sim::Event&> happened;
    /// After every frame and every change, once its events are out.
    Signal<> changed;

private:
    void onKey(const KeyEvent& event, bool down);

    Mixer& mixer_;
    sim::Run run_;
    RunView view_{*this, run_};
    /// A touch on the bare stage is holding the jump.
    bool touching_ = false;
};

}  // namespace pomvale::run
