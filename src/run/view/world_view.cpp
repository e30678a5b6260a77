/*
 * Keeps the children of `body` in step with the simulated world. Layers call back into this class
 * to paint straight from the world, while runners and ragdolls are nodes of their own, held
 * through references that can go empty. `update` moves the body to the camera, drops the runners
 * that are gone and then matches the ragdolls to the world's.
 */
#include "run/view/world_view.h"

#include "rules/sim/core/world.h"
#include "run/view/debris_pictures.h"
#include "run/view/effect_pictures.h"
#include "run/view/prop_pictures.h"
#include "run/view/scenery.h"

namespace pomvale::run {

// The layers' callbacks hold `this`, so the view must stay at one address while they can paint.
// They read `floorArt_` when they paint, so a new background needs no new layer.
WorldView::WorldView(Node& body, const sim::World& world)
    : body_(body),
      world_(world),
      floorArt_(floorOf("")),
      skyB(body.at("skyB"), [this](Canvas& canvas) { paintHighClouds(canvas, world_.camera); }),
      floor_(body.at("floor_base"), [this](Canvas& canvas) { paintFloor(canvas, floorArt_, world_.camera); }),
      props_(body.at("props"), [this](Canvas& canvas) { paintProps(canvas, world_); }),
      trails_(body.at("trails"), [this](Canvas& canvas) { paintTrails(canvas); }),
      ragdolls_(body.at("")),
      effects_(body.at("effects"), [this](Canvas& canvas) { paintEffects(canvas); }) {}

void WorldView::setBackground(std::string_view id) {
    floorArt_ = floorOf(id);
}

RunnerView& WorldView::addRunner(std::string name, unsigned owner) {
    auto& runner = body_.add<RunnerView>(std::move(name), toPoint(sim::kRunnerStart), world_, owner);
    putBehind(runner, effects_);
    runners_.emplace_back(runner);
    return runner;
}

void WorldView::update() {
    body_.moveTo({world_.camera.x, world_.camera.y});
    // Must come before showRagdolls, which looks into the references without testing them.
    std::erase_if(runners_, [](const Ref<RunnerView>& runner) { return !runner; });
    showRagdolls();
    blown_.update();
}

void WorldView::putBehind(Node& node, const Node& other) {
    // Going to the front first takes the node out of the count. To put N behind B in A, N, B, E,
    // the order becomes A, B, E, N, and B's index 1 is then the right depth. `other` must be a
    // child of the body.
    node.toFront();
    const std::vector<Node*>& siblings = body_.children();
    node.setDepth(static_cast<std::size_t>(std::ranges::find(siblings, &other) - siblings.begin()));
}

void WorldView::showRagdolls() {
    // Views and ragdolls are paired by index, so both lists must have the same length before the
    // loop below.
    for (; rags_.size() > world_.ragdolls.size(); rags_.pop_back()) rags_.back().remove();
    while (rags_.size() < world_.ragdolls.size()) rags_.emplace_back(ragdolls_.add<ragdoll_mc>("rag", {}));

    for (std::size_t i = 0; i < rags_.size(); ++i) {
        const sim::Ragdoll& rag = world_.ragdolls[i];
        const auto runner = std::ranges::find(runners_, rag.owner, [](const auto& each) { return each->owner(); });
        rags_[i]->show(rag, runner == runners_.end() ? nullptr : runner->get());
    }
}

void WorldView::paintTrails(Canvas& canvas) const {
    for (const sim::Ragdoll& rag : world_.ragdolls) {
        // Nodes are offsets from the ragdoll's position: a neck at -60 and a hip at -20 put the
        // middle 40 above it.
        const sim::Vec middle = rag.pos + (rag.nodes[sim::kNeck].pos + rag.nodes[sim::kHip].pos) * 0.5;
        paintShadow(canvas, world_, toPoint(middle), 1.4);
    }
    for (const Ref<RunnerView>& runner : runners_) {
        // Tested again here, as a runner may have been removed since the last update.
        if (runner && runner->visible) runner->trail().paint(canvas);
    }
}

void WorldView::paintEffects(Canvas& canvas) const {
    blown_.paint(canvas);
    paintDebris(canvas, world_.debrees);
    for (const sim::Effect& effect : world_.effects) paintEffect(canvas, effect);
}

}  // namespace pomvale::run
