/*
 * Turns the angles of a stance into joint positions. The bones are first laid out from a hip at
 * 0,0; the lowest joint then tells how high the hip must be for the figure to meet the ground, and
 * last the whole is moved and spun. Free joints skip all this and only have their shoes turned.
 */
#include "figure/skeleton.h"

namespace pomvale::figure {
namespace {

constexpr double kTorso = 40;
constexpr double kNeckToHead = 22;
constexpr double kArmBone = 23;
constexpr double kLegBone = 30;
constexpr double kAnkleY = kSoleY - 8;
/// A shoe lies flat on the ground, and follows its shin fully from this height on.
constexpr double kHeelRise = 14;

// Angle 0 points down, as y grows downwards, and 90 points forwards.
Point bone(double angle, double length) {
    return Point{std::sin(toRadians(angle)), std::cos(toRadians(angle))} * length;
}

}  // namespace

Stance blend(const Stance& from, const Stance& to, double share) {
    const auto number = [&](double Stance::*field) { return std::lerp(from.*field, to.*field, share); };
    const auto limb = [&](Limb Stance::*field) {
        return Limb{std::lerp((from.*field).upper, (to.*field).upper, share),
                    std::lerp((from.*field).lower, (to.*field).lower, share)};
    };
    return {number(&Stance::lean), number(&Stance::nod),     limb(&Stance::arm1),
            limb(&Stance::arm2),   limb(&Stance::leg1),      limb(&Stance::leg2),
            number(&Stance::lift), number(&Stance::forward), number(&Stance::spin)};
}

Skeleton Skeleton::of(const Stance& stance) {
    Joints joints{};
    const auto reach = [&](Joint root, Joint middle, Joint end, Limb limb, double length) {
        joints[middle] = joints[root] + bone(limb.upper, length);
        joints[end] = joints[middle] + bone(limb.lower, length);
    };
    // Lean 0 gives 180, straight up. The nod too is measured from upright, not from the trunk.
    joints[kNeck] = bone(180 - stance.lean, kTorso);
    joints[kHead] = joints[kNeck] + bone(180 - stance.nod, kNeckToHead);
    reach(kNeck, kElbow1, kHand1, stance.arm1, kArmBone);
    reach(kNeck, kElbow2, kHand2, stance.arm2, kArmBone);
    reach(kHip, kKnee1, kFoot1, stance.leg1, kLegBone);
    reach(kHip, kKnee2, kFoot2, stance.leg2, kLegBone);

    // The 0.0 is the hip itself, for when both legs point upwards. With straight legs the result
    // is 60, so an unlifted hip lies at 67 - 60 = 7.
    const double lowest = std::max({0.0, joints[kKnee1].y, joints[kKnee2].y, joints[kFoot1].y, joints[kFoot2].y});
    const Point hip{stance.forward, kAnkleY - lowest - stance.lift};
    const auto shoe = [&](Joint foot, Limb leg) {
        // With no spin, an ankle 7 above its place on the ground follows half of its shin: a lower
        // leg at -40 turns the shoe by 20.
        return stance.spin - leg.lower * std::clamp((kAnkleY - hip.y - joints[foot].y) / kHeelRise, 0.0, 1.0);
    };
    const std::array shoes{shoe(kFoot1, stance.leg1), shoe(kFoot2, stance.leg2)};
    const Transform place = Transform::placing({}, stance.spin) * Transform::moving(hip);
    for (Point& joint : joints) joint = place.map(joint);
    return {joints, shoes};
}

Skeleton Skeleton::of(const Joints& joints) {
    Skeleton skeleton{joints, {}};
    // Here the shoes follow the shins fully, as free joints have no known ground. The joints must
    // be in place first, since turn reads them.
    skeleton.shoeRotation = {skeleton.turn(kKnee1, kFoot1), skeleton.turn(kKnee2, kFoot2)};
    return skeleton;
}

double Skeleton::turn(Joint from, Joint to) const {
    return getRot(joints[from].x, joints[from].y, joints[to].x, joints[to].y) - 90;
}

}  // namespace pomvale::figure
