#include "figure/poses.h"

#include <gtest/gtest.h>

namespace pomvale::figure {
namespace {

Joints jointsAt(Pose pose, int frame) {
    return Skeleton::of(stanceOf(pose, frame)).joints;
}

TEST(Poses, NothingSinksIntoTheGroundOrLeapsBetweenFrames) {
    for (int number = 1; number <= 21; ++number) {
        for (int frame = 1; frame < 120; ++frame) {
            const Joints now = jointsAt(Pose(number), frame);
            const Point step = jointsAt(Pose(number), frame + 1)[kHead] - now[kHead];
            for (Point joint : now) ASSERT_LE(joint.y, kSoleY) << number << " at " << frame;
            ASSERT_LT(std::hypot(step.x, step.y), 36) << number << " at " << frame;
        }
    }
}

TEST(Poses, TheSlideDucksUnderItsHitBoxTop) {
    constexpr double kHeadRadius = 20;
    for (int frame = 1; frame <= 6; ++frame)
        EXPECT_GE((jointsAt(Pose::Crouch, frame)[kHead].y - kHeadRadius) * kRunnerScale, 7);
}

}  // namespace
}  // namespace pomvale::figure
