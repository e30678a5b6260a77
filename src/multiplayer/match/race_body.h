#pragma once

#include <map>

#include "multiplayer/match/match_lists.h"
#include "platform/core/signal.h"
#include "rules/sim/race/proof.h"
#include "rules/sim/race/race.h"
#include "rules/sim/race/report_messages.h"
#include "run/view/world_view.h"

namespace pomvale {
class Mixer;
struct KeyEvent;
}  // namespace pomvale

namespace pomvale::multiplayer {

/// The world of a match on the stage. It feeds the race's rules with frames and keys, draws them, plays their sounds
/// and tells the rest.
class body_mp_1008 : public Node {
public:
    body_mp_1008(Place place, const sim::RaceGear& gear, std::string_view background, Random& random, Mixer& mixer);
    ~body_mp_1008() override { destroyAdded(); }

    const sim::Race& race() const { return race_; }
    /// The one way to change the race: the signals below follow.
    void apply(const std::function<void(sim::Race&)>& change);

    void spawnPlayer(const Starter& starter, bool is_me);
    void removePlayer(unsigned mp_id);
    /// Starts the round's run, which draws its chance from `seed` and keeps its proof until the own runner dies.
    void startRun(std::uint64_t seed);
    /// Replays a rival's report as the room sent it, and tells whether it reached a living rival.
    bool hear(const protocol::Message& heard, const sim::HeardReport& report);
    const sim::RaceProof& proof() const { return proof_; }
    /// The name over a rival's head; nothing if it has no runner.
    std::optional<std::string> rivalName(unsigned mp_id) const;

    Signal<const sim::Event&> happened;
    Signal<const sim::Report&> reported;
    Signal<> changed;
    /// The own runner has died, and this is the proof of its run.
    Signal<const sim::RaceProof&> runEnded;

private:
    void onKey(const KeyEvent& event, bool down);
    /// Keeps a step in the proof while the round's run lasts.
    void note(sim::RaceAct act, std::uint32_t arg = 0);
    void draw();

    Random& random_;
    Mixer& mixer_;
    sim::Race race_;
    sim::RaceProof proof_;
    /// When the round's run started; nothing once the own runner has died.
    std::optional<Millis> runStart_;
    run::WorldView view_{*this, race_};
    Ref<run::RunnerView> player;
    std::map<unsigned, Ref<run::RunnerView>> rivals_;
};

}  // namespace pomvale::multiplayer
