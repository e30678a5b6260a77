/*
 * Copies the state of the simulation into display nodes, as it is at the moment of the call. A
 * runner hands its pose, glow and gear to the playheads of its figure and then passes itself on to
 * its trail. A ragdoll turns its nodes into the joints of a scaled figure, dressed like the runner
 * that it came from.
 */
#include "run/view/runner_view.h"

#include "ui/theme.h"

namespace pomvale::run {
namespace {

constexpr Glow invi_glow{theme::kInvincible, 6, 2, true};
constexpr double kFlapFrames = 10;
/// By the time a reviving ragdoll glows this brightly, its pieces have found each other.
constexpr double kHealingGlow = 0.9;

figure::Condition conditionOf(const sim::Ragdoll& rag) {
    // The glow is tested first, so a sliced ragdoll at 0.95 already looks whole again.
    if (rag.glowStrength > kHealingGlow) return figure::Condition::Well;
    return rag.sliced_done ? figure::Condition::Severed : figure::Condition::KnockedOut;
}

}  // namespace

RunnerView::RunnerView(Place place, const sim::World& world, unsigned owner)
    : player_mc(std::move(place)), owner_(owner), trail_(world) {}

void RunnerView::show(const sim::Figure& runner, const RunnerGear& gear) {
    moveTo(toPoint(runner.pos));
    visible = !runner.dead;
    glow = runner.is_invi ? std::optional(invi_glow) : std::nullopt;
    anims.show(runner.pose, runner.poseFrame, gear.armFrame);
    anims.holdsItem = gear.holdsItem;
    // Frame 4 of the cue gives 0.4, and from frame 10 on the flap stays at 1.
    anims.flap = std::min(1.0, gear.flap.frame / kFlapFrames);
    hitbox.frame = static_cast<int>(runner.hitbox);
    inner.frame = runner.poseFrame;
    throwarm.visible = gear.armFrame > 0;
    if (throwarm.visible) throwarm.frame = gear.armFrame;
    // The trail hears of a dead runner too, although the runner itself is hidden.
    trail_.follow(runner);
}

ragdoll_mc::ragdoll_mc(Place place) : Node(std::move(place)) {
    figure_.setScale(figure::kRunnerScale);
}

void ragdoll_mc::show(const sim::Ragdoll& rag, const RunnerView* runner) {
    moveTo(toPoint(rag.pos));
    glow = rag.reviving ? std::optional(Glow{theme::kWhite, rag.glowBlur, rag.glowStrength}) : std::nullopt;
    if (runner) figure_.dressLike(runner->anims);

    figure::Joints joints;
    std::ranges::transform(rag.nodes, joints.begin(), [](const sim::Ragdoll::Node& node) {
        // Nodes are offsets from `rag.pos`. Dividing by the scale that the constructor set keeps
        // them at their size in the world.
        return toPoint(node.pos) * (1 / figure::kRunnerScale);
    });
    figure_.show(joints);
    figure_.condition = conditionOf(rag);
}

}  // namespace pomvale::run
