/*
 * Simulates a thrown stick figure as points whose speed is not stored but follows from the
 * distance between pos and previous. A step first moves the nodes, then pulls them toward the
 * lengths in kSkeleton, and then pushes them out of props and the floor. Touching a saw cuts the
 * figure, which switches stickTarget to other links and drops most springs from the next step on.
 * Once reviving is set, the physics stops and the nodes ease into the standing pose.
 */
#include "rules/sim/core/ragdoll.h"

#include <utility>

#include "rules/sim/core/sounds.h"
#include "rules/sim/core/world.h"

namespace pomvale::sim {
namespace {

constexpr double kGravity = 0.75;
// Together with gravity this limits the fall to 18.75 units a step, where the 4 percent lost
// equals the 0.75 gained.
constexpr double kDrag = 0.96;
/// How much softer a spring is than a stick.
constexpr double kFlex = 1.1;
constexpr double kForwardToss = 6;
/// A cut after this many steps is the ragdoll's own doing, not the runner's.
constexpr int kPainlessAfter = 14;
constexpr double kHardHitVolume = 1.3;

/// How a joint hangs on the others. One that names itself hangs on nothing. Rest values are squared lengths.
struct Bone {
    Joint stick;
    double rest;
    Joint spring;
    double springRest;
    Joint stickAfterCut;
};

constexpr double kScale = 3.5;
// Rows follow the order of Joint, since they are looked up by joint index. A rest of 900 / kScale
// is about 257, which is a stick some 16 units long. After a cut the elbows and knees name
// themselves, so each keeps just its hand or foot, while head, neck and hip stay linked.
constexpr std::array<Bone, kJointCount> kSkeleton{{
    {kHead, 0, kHip, 3600 / kScale, kHead},
    {kHead, 100 / kScale, kNeck, 0, kHead},
    {kNeck, 900 / kScale, kElbow1, 1600 / kScale, kHead},
    {kNeck, 400 / kScale, kElbow2, 1600 / kScale, kElbow1},
    {kNeck, 400 / kScale, kHip, 1600 / kScale, kElbow2},
    {kElbow1, 400 / kScale, kNeck, 3600 / kScale, kElbow1},
    {kElbow2, 400 / kScale, kNeck, 3600 / kScale, kElbow2},
    {kHip, 900 / kScale, kKnee2, 800 / kScale, kKnee1},
    {kHip, 900 / kScale, kNeck, 6400 / kScale, kKnee2},
    {kKnee1, 900 / kScale, kHip, 6400 / kScale, kKnee1},
    {kKnee2, 900 / kScale, kHip, 6400 / kScale, kKnee2},
}};

using Corrections = std::array<Vec, kJointCount>;

/// Nudges two nodes toward their rest distance. All nodes weigh the same, so each takes half.
void relax(const Ragdoll& rag, Corrections& corrections, std::size_t a, std::size_t b, double rest, double softness) {
    // A joint linked to itself with rest 0 would divide 0 by 0 below and spread NaN through the
    // figure.
    if (a == b) return;
    const Vec d = rag.nodes[b].pos - rag.nodes[a].pos;
    // This approaches the rest length without a square root. With rest 100 and nodes 20 apart, the
    // factor is (100 / 500 - 0.5) / 2 = -0.15, so each node moves 3 units inward and the distance
    // drops to 14, on its way to 10.
    const Vec share = d * ((rest / (d.x * d.x + d.y * d.y + rest) - 0.5) / (2 * softness));
    corrections[a] -= share;
    corrections[b] += share;
}

void move(Ragdoll& rag) {
    for (Ragdoll::Node& node : rag.nodes) {
        const Vec velocity = (node.pos - node.previous) * kDrag + Vec{0, kGravity};
        node.previous = node.pos;
        node.pos += velocity;
    }
}

void holdTogether(Ragdoll& rag) {
    Corrections corrections{};
    for (std::size_t i = 0; i < kJointCount; ++i) {
        if (!rag.nodes[i].sliced) relax(rag, corrections, i, kSkeleton[i].spring, kSkeleton[i].springRest, kFlex);
    }
    for (std::size_t i = 0; i < kJointCount; ++i) {
        // Corrections are gathered first and applied afterwards, so the order of the joints does
        // not matter. The exchange clears each one to keep it out of the stick pass; a cut node's
        // correction stays in the array and is applied with the sticks.
        if (!rag.nodes[i].sliced) rag.nodes[i].pos += std::exchange(corrections[i], {});
    }
    for (std::size_t i = 0; i < kJointCount; ++i) relax(rag, corrections, i, rag.stickTarget(i), kSkeleton[i].rest, 1);
    for (std::size_t i = 0; i < kJointCount; ++i) rag.nodes[i].pos += corrections[i];
}

enum class Face { None, Top, Underside, Left, Right };

/// The face of a prop nearest to a point `inside` from its top left corner. Every prop is judged as a box.
Face faceAt(Vec inside) {
    // Height is tested before the sides, so a corner counts as top or underside. At (5, 5) the
    // face is Top, at (5, 20) it is Left.
    if (inside.y < 10) return Face::Top;
    if (inside.y > 30) return Face::Underside;
    if (inside.x < 10) return Face::Left;
    return inside.x > 30 ? Face::Right : Face::Top;
}

/// Pushes a node out of what it hit. It keeps the push as its speed, and loses the rest.
void bounce(World& world, Ragdoll& rag, std::size_t joint, Vec push, double splashAngle) {
    Ragdoll::Node& node = rag.nodes[joint];
    // Taking the old place as previous before the push makes the push itself the next step's
    // speed, less drag.
    node.previous = node.pos;
    node.pos += push;

    // A joint sounds at its first bounce and then stays silent until sliceAll rearms it; head and
    // neck make no sound at all.
    if (!std::exchange(node.maySound, false) || joint <= kNeck) return;
    // A push runs along one axis, so the sum is its length. A push of 3 gives volume 1 and a touch
    // sound, one of 6 gives 2 and so a hit with a splash.
    const double volume = std::abs(push.x + push.y) / 3;
    if (volume <= kHardHitVolume) return world.play(rag.random.pick(sounds::kTouch), volume);
    world.play(rag.random.pick(sounds::kHit), 0.7);
    addEffect(world, EffectKind::Splash, rag.pos + node.pos, splashAngle);
}

void collide(World& world, Ragdoll& rag, std::size_t joint) {
    Ragdoll::Node& node = rag.nodes[joint];
    const Vec point = rag.pos + node.pos;
    const Prop* prop = world.prop_list.first(
        [&](const Prop& each) { return !each.is(PropKind::Booster) && each.bounds().contains(point); });

    // Measured before a saw jolts the node, so the face and the push still refer to the place
    // where it touched.
    const Vec inside = prop ? point - Vec{prop->bounds().left, prop->bounds().top} : Vec{};
    const Face face = prop ? faceAt(inside) : Face::None;
    if (prop && prop->is(PropKind::Saw)) {
        sliceAll(world, rag);
        node.pos += Vec{rag.random.between(-20, 20), rag.random.between(-20, 20)};
    }
    if (face == Face::Left) bounce(world, rag, joint, {-inside.x - 1, 0}, 90);
    if (face == Face::Right) bounce(world, rag, joint, {kBoxSize + 1 - inside.x, 0}, -90);
    if (face == Face::Underside) return bounce(world, rag, joint, {0, kBoxSize + 1 - inside.y}, 180);

    // Read again after a push to the side, so a node in the corner between a box and the floor can
    // be lifted as well.
    const double belowFloor = rag.pos.y + node.pos.y - (kFloorTop - Ragdoll::size(joint) / 2);
    if (belowFloor > 0 || face == Face::Top)
        bounce(world, rag, joint, {0, belowFloor > 0 ? -belowFloor : -inside.y}, 0);
}

void standUp(Ragdoll& rag) {
    for (std::size_t i = 0; i < kJointCount; ++i) {
        // Each step covers a fifth of what is left: 10 units become 8, then 6.4.
        rag.nodes[i].pos += (kStandPos[i] + rag.standOff - rag.nodes[i].pos) * 0.2;
    }
    rag.glowStrength += 0.08;
    rag.glowBlur += 0.6;
}

}  // namespace

Joint Ragdoll::stickTarget(std::size_t joint) const {
    return sliced_done ? kSkeleton[joint].stickAfterCut : kSkeleton[joint].stick;
}

Ragdoll& addRagdoll(World& world, Vec pos, const Joints& points, Vec speed) {
    Ragdoll& rag = world.ragdolls.emplace_back(Ragdoll{.pos = pos, .random = Random(world.random.bits())});
    for (std::size_t i = 0; i < kJointCount; ++i) {
        rag.nodes[i].pos = points[i];
        // Setting previous back gives the node its starting speed. A runner's speed of (4, 0)
        // becomes 10 with the toss, and the first move carries the node 9.6 to the right after
        // drag.
        rag.nodes[i].previous = points[i] - speed - Vec{kForwardToss, 0};
    }
    return rag;
}

void stepRagdoll(World& world, Ragdoll& rag) {
    if (rag.reviving) return standUp(rag);
    ++rag.el_fr;
    move(rag);
    holdTogether(rag);
    for (std::size_t joint = 0; joint < kJointCount; ++joint) collide(world, rag, joint);
}

void sliceAll(World& world, Ragdoll& rag) {
    // Several joints may touch a saw, and in many steps, so the flag lets the sounds, splashes and
    // award happen once.
    if (std::exchange(rag.sliced_done, true)) return;
    // The second foot keeps its spring to the hip.
    for (std::size_t i = 0; i < kFoot2; ++i) {
        rag.nodes[i].sliced = true;
        rag.nodes[i].maySound = true;
        addEffect(world, EffectKind::Splash, rag.pos + rag.nodes[i].pos, rag.random.between(0, 360));
    }
    world.play("saw", 0.7);
    if (rag.earnsAwards && rag.el_fr > kPainlessAfter) world.award("painlessslice");
}

}  // namespace pomvale::sim
