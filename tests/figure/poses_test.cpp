/*
 * Samples the joints of poses frame by frame through stanceOf and Skeleton::of, and checks limits
 * on them: the ground, the head's speed, the end of gestures and the clearance of the slide.
 */
#include "figure/poses.h"

#include <gtest/gtest.h>

namespace pomvale::figure {
namespace {

Joints jointsAt(Pose pose, int frame) {
    return Skeleton::of(stanceOf(pose, frame)).joints;
}

TEST(Poses, NothingSinksIntoTheGroundOrLeapsBetweenFrames) {
    for (int number = 1; number <= 41; ++number) {
        // The last pass compares frame 119 with 120, so all frames from 1 to 120 have their head
        // position checked.
        for (int frame = 1; frame < 120; ++frame) {
            const Joints now = jointsAt(Pose(number), frame);
            const Point step = jointsAt(Pose(number), frame + 1)[kHead] - now[kHead];
            // y grows downwards, so a joint at or above the ground has a y no greater than kSoleY.
            for (Point joint : now) ASSERT_LE(joint.y, kSoleY) << number << " at " << frame;
            ASSERT_LT(std::hypot(step.x, step.y), 36) << number << " at " << frame;
        }
    }
}

TEST(Poses, AGestureLastsItsFramesAndEndsWhereItsRestingPoseBegins) {
    const struct {
        Pose gesture;
        int frames;
        Pose rest;
    } cases[] = {{Pose::WaveGesture, 44, Pose::Stand},
                 {Pose::Cheer, 65, Pose::Stand},
                 {Pose::Sad, 91, Pose::Stand},
                 {Pose::Handshake, 32, Pose::Stand},
                 {Pose::DoormanBlock, 39, Pose::DoormanRest},
                 {Pose::DoormanLetIn, 33, Pose::DoormanRest}};
    for (const auto& [gesture, frames, rest] : cases) {
        EXPECT_EQ(lengthOf(gesture), frames) << static_cast<int>(gesture);
        // Looking again 30 frames past the end shows that a finished gesture holds its last stance
        // and does not start over.
        for (int frame : {frames, frames + 30})
            for (int joint = 0; joint < kJointCount; ++joint) {
                const Point gap = jointsAt(gesture, frame)[joint] - jointsAt(rest, 1)[joint];
                EXPECT_LT(std::hypot(gap.x, gap.y), 0.5) << static_cast<int>(gesture) << " joint " << joint;
            }
    }
}

TEST(Poses, TheSlideDucksUnderItsHitBoxTop) {
    // Subtracting the radius from the head's centre gives the top of the head, which is then
    // scaled to the runner's size.
    constexpr double kHeadRadius = 20;
    for (int frame = 1; frame <= 6; ++frame)
        EXPECT_GE((jointsAt(Pose::Crouch, frame)[kHead].y - kHeadRadius) * kRunnerScale, 7);
}

}  // namespace
}  // namespace pomvale::figure
