/*
 * Works out the angles of a body for a pose and a frame number. Each pose is a short table of key
 * frames; stanceOf folds the frame into the loop, and sample then blends the two keys around it.
 * The looping tables are mostly built from a few stances by stride and sway. A separate table of
 * arm movements is laid over a finished stance by withThrowArm, so that one has to run after
 * stanceOf.
 */
#include "figure/poses.h"

#include <map>
#include <vector>

namespace pomvale::figure {
namespace {

struct KeyFrame {
    int frame;
    Stance stance;
};

struct Animation {
    /// The frame that the last key stands for, from which play goes on; 0 holds the last key.
    int loopFrom;
    // Needs at least one key, in ascending order of frame: sample does a binary search and reads
    // both ends.
    std::vector<KeyFrame> keys;
};

/// A whole stride from its first step: the second step swaps the sides.
Animation stride(int stepFrames, std::vector<KeyFrame> keys) {
    // Walks over a copy, because push_back may move the vector's storage in the middle of the
    // loop.
    for (KeyFrame key : std::vector(keys)) {
        std::swap(key.stance.arm1, key.stance.arm2);
        std::swap(key.stance.leg1, key.stance.leg2);
        keys.push_back({key.frame + stepFrames, key.stance});
    }
    // Closes the loop on the first stance. With 7 frames to a step, keys 1, 3, 5 and 7 gain 8, 10,
    // 12 and 14, and this one is 15, so a cycle lasts 14 frames.
    keys.push_back({1 + 2 * stepFrames, keys.front().stance});
    return {1, keys};
}

Animation sway(int frames, const Stance& there, const Stance& back) {
    // For 50 frames the keys are 1, 26 and 51, the last equal to the first so that the loop has no
    // jump.
    return {1, {{1, there}, {1 + frames / 2, back}, {1 + frames, there}}};
}

Stance sample(const std::vector<KeyFrame>& keys, int frame) {
    // Finds the first key after the frame. A frame before the keys takes the first one, and a
    // frame at or past the last key holds that.
    const auto to = std::ranges::upper_bound(keys, frame, {}, &KeyFrame::frame);
    if (to == keys.begin()) return to->stance;
    const auto from = to - 1;
    if (to == keys.end()) return from->stance;
    // Frame 4 of Run lies halfway between keys 3 and 5, so leans of 22 and 18 give 20. Without the
    // cast the share would be cut to 0.
    return blend(from->stance, to->stance, static_cast<double>(frame - from->frame) / (to->frame - from->frame));
}

// A stance reads: lean, nod, near arm, far arm, near leg, far leg, lift, forward, spin.
// clang-format off
const std::map<Pose, Animation>& animations() {
    // Jump ends its turn at spin 360 and keeps it there in the keys it loops over; going back to 0
    // would blend into a full turn backwards.
    static const std::map<Pose, Animation> kAnimations{
        {Pose::Stand, sway(50, {-2, -3, {-52, 35}, {32, 98}, {-15, -14}, {22, 6}},
                               {3, 4, {-56, 32}, {27, 82}, {-5, -24}, {31, -3}})},
        {Pose::Run, stride(7, {{1, {17, 8, {-70, 5}, {50, 135}, {42, 16}, {-32, -88}, 2}},
                               {3, {22, 13, {-25, 55}, {12, 95}, {28, -32}, {12, -105}}},
                               {5, {18, 8, {35, 120}, {-50, 20}, {-26, -42}, {66, -35}, 1}},
                               {7, {15, 5, {56, 142}, {-78, -5}, {-42, -75}, {64, 18}, 13}}})},
        {Pose::Jump, {30, {{1, {12, 0, {-50, -10}, {70, 140}, {55, -25}, {-18, -32}}},
                           {6, {8, -6, {-80, -35}, {85, 135}, {82, -10}, {-20, -60}, 8}},
                           {11, {28, 40, {30, 90}, {55, 110}, {100, -25}, {80, -40}, 25, -8, 15}},
                           {14, {45, 75, {10, 70}, {25, 80}, {120, -20}, {110, -30}, 32, -16, 100}},
                           {20, {45, 75, {10, 70}, {25, 80}, {120, -20}, {110, -30}, 32, -16, 285}},
                           {23, {18, 15, {-40, 20}, {70, 110}, {75, -10}, {40, -50}, 14, -4, 360}},
                           {30, {6, 10, {-95, -125}, {80, 115}, {45, 5}, {5, -45}, 0, 0, 360}},
                           {35, {6, 12, {-105, -140}, {72, 98}, {35, -5}, {15, -35}, 0, 0, 360}},
                           {40, {6, 10, {-95, -125}, {80, 115}, {45, 5}, {5, -45}, 0, 0, 360}}}}},
        {Pose::Crouch, sway(6, {-86, -23, {70, 100}, {118, 112}, {148, 18}, {126, 32}, 0, 1},
                               {-88, -26, {72, 104}, {122, 118}, {150, 20}, {128, 32}, 0, 1})},
        {Pose::Boost, sway(8, {46, 14, {-78, -95}, {78, 96}, {-32, -58}, {48, -70}, 8, -16},
                              {50, 18, {-88, -108}, {74, 90}, {-42, -52}, {38, -82}, 10, -16})},
        {Pose::NinjaKick, {0, {{1, {5, 5, {-20, 80}, {40, 130}, {100, -20}, {30, -60}, 14}},
                               {3, {-38, -8, {-95, -60}, {70, 150}, {88, 90}, {50, -80}, 28}},
                               {9, {-42, -10, {-105, -70}, {75, 155}, {92, 92}, {55, -85}, 28}},
                               {12, {8, 5, {-55, 15}, {45, 130}, {55, 5}, {-10, -80}, 6}}}}},
        {Pose::Win, sway(20, {6, 4, {-55, -140}, {58, 140}, {12, -42}, {50, -12}},
                             {-4, -12, {-112, -124}, {110, 122}, {-26, -42}, {38, 14}, 16})},
        {Pose::Wave, sway(20, {-4, -7, {-55, 33}, {80, 160}, {-15, -14}, {20, 8}},
                              {1, 1, {-56, 30}, {78, 108}, {-8, -20}, {26, 2}})},
        {Pose::SkipBoost, sway(4, {74, 12, {-45, -85}, {78, 90}, {-80, -88}, {-15, -115}, 30},
                                  {77, 15, {-52, -92}, {76, 88}, {-74, -97}, {-24, -108}, 35})},
        {Pose::GoldenSkates, stride(9, {{1, {42, 15, {-95, -90}, {55, 115}, {58, -14}, {-25, -55}, 0, -12}},
                                       {6, {46, 18, {-40, -10}, {0, 50}, {52, -22}, {-48, -78}, 0, -12}}})},
        {Pose::BallKick, {0, {{1, {14, 18, {45, 100}, {-55, -10}, {-40, -100}, {18, -10}}},
                              {3, {-14, 8, {-70, -40}, {70, 120}, {68, 72}, {-2, -12}}},
                              {5, {-4, 4, {-55, 5}, {50, 125}, {70, 30}, {-14, -36}}}}}},
        {Pose::Swagger, sway(30, {-10, -14, {-70, 22}, {112, 118}, {-28, -24}, {36, 8}},
                                 {-5, -8, {-64, 28}, {102, 112}, {-20, -32}, {44, 2}})},
        {Pose::Groove, stride(12, {{1, {-9, -16, {-70, 10}, {75, 145}, {-20, -16}, {40, 4}, 3}},
                                   {7, {9, 22, {-35, 60}, {45, 115}, {8, -42}, {52, -18}}}})},
        {Pose::IceSkates, stride(14, {{1, {34, 10, {-75, -55}, {50, 90}, {42, -10}, {-18, -38}, 0, -8}},
                                     {10, {40, 12, {-60, -40}, {35, 70}, {36, -16}, {-52, -76}, 0, -8}}})},
    };
    return kAnimations;
}
// clang-format on

}  // namespace

Stance stanceOf(Pose pose, int frame) {
    const auto& [loopFrom, keys] = animations().at(animations().contains(pose) ? pose : Pose::Stand);
    const int last = keys.back().frame;
    // The last key is the same moment as loopFrom. Jump loops from 30 to 40, so frame 40 gives 30
    // and frame 47 gives 37. With loopFrom 0 the frame stays past the end, and sample holds the
    // last key.
    if (frame >= last && loopFrom > 0) frame = loopFrom + (frame - last) % (last - loopFrom);
    return sample(keys, frame);
}

Stance withThrowArm(Stance stance, int armFrame) {
    const auto arms = [](int frame, Limb near, Limb far = {}) { return KeyFrame{frame, {.arm1 = near, .arm2 = far}}; };
    // Separate movements meet at adjacent frames, such as 7 and 8 or 46 and 47, so no whole frame
    // blends one into the next. Keys below 12 leave the far arm at its default, which is not used.
    static const std::vector kKeys{
        arms(2, {170, 240}),
        arms(3, {200, 270}),
        arms(5, {105, 110}),
        arms(7, {35, 60}),
        arms(8, {150, 220}),
        arms(9, {95, 95}),
        arms(11, {50, 70}),
        arms(12, {50, 90}, {70, 95}),
        arms(14, {15, 120}, {55, 125}),
        arms(22, {45, 90}, {70, 95}),
        arms(32, {35, 115}, {80, 125}),
        arms(37, {25, 120}, {35, 130}),
        arms(42, {35, 112}, {80, 120}),
        arms(46, {40, 95}, {65, 100}),
        arms(47, {85, 90}, {60, 115}),
        arms(49, {70, 112}, {50, 130}),
        arms(57, {75, 90}, {55, 110}),
    };
    // This also covers 0, the default of Figure::show, which leaves the pose's own arms.
    if (armFrame < kKeys.front().frame || armFrame > kKeys.back().frame) return stance;
    const Stance thrown = sample(kKeys, armFrame);
    stance.arm1 = thrown.arm1;
    if (armFrame >= kFirstGunFrame) stance.arm2 = thrown.arm2;
    return stance;
}

}  // namespace pomvale::figure
