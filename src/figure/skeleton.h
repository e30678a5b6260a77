#pragma once

#include <array>

#include "platform/core/geometry.h"

// The figure's joints, in figure units: it faces right and stands 150 tall, with 0,0 in its middle.
namespace pomvale::figure {

inline constexpr double kSoleY = 75;
/// From figure units to the stage units of a runner, who is 66 tall.
inline constexpr double kRunnerScale = 0.44;
/// From figure units to the market room's, where an avatar's feet lie 22 below its position.
inline constexpr double kMarketScale = 22 / kSoleY;

/// In the order of the markers `p0` to `p10`, which is also that of the ragdoll's nodes. 1 is the near side.
enum Joint { kHead, kNeck, kHip, kElbow1, kElbow2, kHand1, kHand2, kKnee1, kKnee2, kFoot1, kFoot2, kJointCount };
using Joints = std::array<Point, kJointCount>;

/// The two bones of an arm or a leg, in degrees from hanging straight down; positive swings forwards.
struct Limb {
    double upper = 0;
    double lower = 0;
};

/// The whole body at one moment, as angles.
struct Stance {
    /// Forwards from upright, in degrees.
    double lean = 0;
    double nod = 0;
    Limb arm1{}, arm2{}, leg1{}, leg2{};
    /// How far the lowest point of legs and hip is above the ground.
    double lift = 0;
    double forward = 0;
    /// A turn of the whole figure about 0,0.
    double spin = 0;
};

/// `share` 0 gives the first stance, 1 the second.
Stance blend(const Stance& from, const Stance& to, double share);

/// Where the joints are, and how the shoes are turned.
struct Skeleton {
    Joints joints;
    std::array<double, 2> shoeRotation;

    static Skeleton of(const Stance& stance);
    /// From free joints, such as a ragdoll's.
    static Skeleton of(const Joints& joints);

    /// The clockwise turn of a bone, from hanging straight down.
    double turn(Joint from, Joint to) const;
};

}  // namespace pomvale::figure
