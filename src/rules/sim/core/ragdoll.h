#pragma once

#include <array>
#include <cstddef>

#include "rules/random.h"
#include "rules/sim/core/geometry.h"

namespace pomvale::sim {

struct World;

/// The points of a stick figure.
enum Joint : std::size_t { kHead, kNeck, kHip, kElbow1, kElbow2, kHand1, kHand2, kKnee1, kKnee2, kFoot1, kFoot2 };
inline constexpr std::size_t kJointCount = 11;

/// Where each joint lies, from the figure's position.
using Joints = std::array<Vec, kJointCount>;

inline constexpr Joints kStandPos{
    {{0, -30}, {0, -21}, {0, 8.5}, {3, 8}, {-5, -7}, {8, 4}, {-5, 6}, {3, 24}, {5, 24}, {-6, 40}, {7, 40}}};

/// A dead runner: eleven points held by rigid sticks and soft springs, which tumble over the floor and the props.
struct Ragdoll {
    struct Node {
        /// From the ragdoll's `pos`.
        Vec pos;
        Vec previous;
        bool sliced = false;
        bool maySound = true;
    };

    /// Where it was thrown. This stays put; only the nodes move.
    Vec pos;
    std::array<Node, kJointCount> nodes;
    /// Its own chance, drawn once from the world's when it is thrown, so that however long it tumbles, the world's
    /// sequence goes on the same.
    Random random{0};
    /// Whose it is, where several runners share a world.
    unsigned owner = 0;
    /// A rival's ragdoll earns the player nothing.
    bool earnsAwards = true;
    /// Steps taken.
    int el_fr = 0;
    bool sliced_done = false;
    /// It is easing into `kStandPos` + `standOff`, in a white glow.
    bool reviving = false;
    Vec standOff;
    double glowStrength = 0;
    double glowBlur = 0;

    /// The joint to which the stick of `joint` leads. One that leads to itself is drawn as a dot.
    Joint stickTarget(std::size_t joint) const;
    /// The width of the stick of `joint`. The head is one fat dot.
    static constexpr double size(std::size_t joint) { return joint == kHead ? 21 : 6; }

    void revive(Vec offset) {
        reviving = true;
        standOff = offset;
    }
};

/// Throws a ragdoll with a runner's pose and its movement of the last frame.
Ragdoll& addRagdoll(World& world, Vec pos, const Joints& points, Vec speed);
/// One frame of its life.
void stepRagdoll(World& world, Ragdoll& rag);
/// Cuts it into five pieces, once.
void sliceAll(World& world, Ragdoll& rag);

}  // namespace pomvale::sim
