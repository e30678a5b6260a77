#pragma once

#include <cstdint>

#include "catalog/outfit.h"
#include "platform/core/signal.h"
#include "platform/display/node.h"
#include "rules/sim/solo/proof.h"
#include "rules/sim/solo/run.h"
#include "run/view/run_view.h"

namespace pomvale {
class Mixer;
}

namespace pomvale::run {

/// The engine of a solo run on the stage. It gives the rules their frames, their time and the player's input, plays
/// their sounds and passes on their other events, and keeps all that reached the run as its proof. Its position is the
/// camera's, so its children live in the world.
class body_832 : public Node {
public:
    /// The run draws all its chance from `seed`.
    body_832(Place place, sim::RunSetup setup, std::uint64_t seed, Mixer& mixer);

    const sim::Run& run() const { return run_; }
    RunView& view() { return view_; }
    /// A frame, an input or a turn of the run, kept in the proof: `body.act(sim::Act::Revive)`.
    void act(sim::Act act, std::uint32_t arg = 0);
    /// Another player's troll box lands, kept in the proof so that the server can check it against what it relayed.
    void dropTrollBox(std::int32_t x, std::int32_t y);
    /// A change that is no part of the proof: the editor's, a level's layout, what only the pictures show.
    void apply(const std::function<void(sim::Run&)>& change);

    const sim::Proof& proof() const { return proof_; }
    /// What the proof says the run started from.
    void setProofStart(sim::ProofStart start) { proof_.start = std::move(start); }

    /// When cleared, the runner takes no new input: in the editor, and behind the result of a level.
    bool steerable = true;

    Signal<const sim::Event&> happened;
    /// After every frame and every change, once its events are out.
    Signal<> changed;

private:
    void onKey(const KeyEvent& event, bool down);
    /// The run's time counts from the screen's opening, as the proof's does.
    Millis elapsed() const;

    Mixer& mixer_;
    const Millis opened_;
    sim::Run run_;
    sim::Proof proof_;
    RunView view_{*this, run_};
    /// A touch on the bare stage is holding the jump.
    bool touching_ = false;
};

}  // namespace pomvale::run
