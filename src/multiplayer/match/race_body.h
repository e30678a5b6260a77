#pragma once

#include <map>

#include "multiplayer/match/match_lists.h"
#include "platform/core/signal.h"
#include "rules/sim/race/race.h"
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
    /// The name over a rival's head; nothing if it has no runner.
    std::optional<std::string> rivalName(unsigned mp_id) const;

    Signal<const sim::Event&> happened;
    Signal<const sim::Report&> reported;
    Signal<> changed;

private:
    void onKey(const KeyEvent& event, bool down);
    void draw();

    Random& random_;
    Mixer& mixer_;
    sim::Race race_;
    run::WorldView view_{*this, race_};
    Ref<run::RunnerView> player;
    std::map<unsigned, Ref<run::RunnerView>> rivals_;
};

}  // namespace pomvale::multiplayer
