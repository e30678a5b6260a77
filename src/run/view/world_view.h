#pragma once

#include <vector>

#include "run/view/blown_props.h"
#include "run/view/painting.h"
#include "run/view/runner_view.h"

namespace pomvale::run {

/// Draws what a solo run, a race and a replay have in common. It furnishes the node `body`, which it keeps at the
/// camera, so that all children of that node live in the world. From back to front: clouds and floor, props, shadows
/// and dust, ragdolls, runners, debris and effects. Both `body` and `world` must outlive it.
class WorldView {
public:
    WorldView(Node& body, const sim::World& world);

    /// Picks the floor that goes with a background. The background itself is the `Backdrop`'s.
    void setBackground(std::string_view id);
    /// A runner in front of the earlier ones. The ragdolls of `owner` wear its clothes. It may be removed at any time.
    RunnerView& addRunner(std::string name, unsigned owner = 0);
    /// Catches up with the world. Call it after every change; more often does no harm.
    void update();

    /// Puts a child of `body` on the floor, behind the props.
    void putBehindProps(Node& node) { putBehind(node, props_); }
    /// Puts a child of `body` between the props and the runners.
    void putBehindRunners(Node& node) { putBehind(node, ragdolls_); }

private:
    void putBehind(Node& node, const Node& other);
    void showRagdolls();
    void paintTrails(Canvas& canvas) const;
    void paintEffects(Canvas& canvas) const;

    Node& body_;
    const sim::World& world_;
    Art floorArt_;
    BlownProps blown_{world_};
    Layer skyB;
    Layer floor_;
    Layer props_;
    Layer trails_;
    Node ragdolls_;
    Layer effects_;
    std::vector<Ref<RunnerView>> runners_;
    std::vector<Ref<ragdoll_mc>> rags_;
};

}  // namespace pomvale::run
