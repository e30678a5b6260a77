#pragma once

#include "figure/player_mc.h"
#include "rules/sim/core/cue.h"
#include "rules/sim/core/ragdoll.h"
#include "rules/sim/core/runner.h"
#include "run/view/painting.h"
#include "run/view/runner_trail.h"

namespace pomvale::run {

/// What a solo runner's items add to its pose.
struct RunnerGear {
    /// The frame of the throw arm while that plays.
    int armFrame = 0;
    bool holdsItem = true;
    sim::Cue flap;
};

/// A runner in the world: the player, a rival or a replay. `WorldView::addRunner` makes it.
class RunnerView : public figure::player_mc {
public:
    RunnerView(Place place, const sim::World& world, unsigned owner);

    void setOutfit(const catalog::Outfit& outfit, Random& random) { anims.setOutfit(outfit, random); }
    /// Call it at least once a frame.
    void show(const sim::Figure& runner, const RunnerGear& gear = {});

    /// The `owner` of its ragdolls.
    unsigned owner() const { return owner_; }
    const RunnerTrail& trail() const { return trail_; }

private:
    unsigned owner_;
    RunnerTrail trail_;
    Playhead hitbox{at("hitbox")};
    Playhead inner{anims.at("inner")};
    Playhead throwarm{anims.at("throwarm")};
};

/// A dead runner, in the clothes that it died in.
class ragdoll_mc : public Node {
public:
    explicit ragdoll_mc(Place place);

    /// Without a `runner` it keeps the clothes it has.
    void show(const sim::Ragdoll& rag, const RunnerView* runner);

private:
    figure::Figure figure_{at("figure")};
};

}  // namespace pomvale::run
