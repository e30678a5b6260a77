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
    std::vector<KeyFrame> keys;
};

/// A whole stride from its first step: the second step swaps the sides.
Animation stride(int stepFrames, std::vector<KeyFrame> keys) {
    for (KeyFrame key : std::vector(keys)) {
        std::swap(key.stance.arm1, key.stance.arm2);
        std::swap(key.stance.leg1, key.stance.leg2);
        keys.push_back({key.frame + stepFrames, key.stance});
    }
    keys.push_back({1 + 2 * stepFrames, keys.front().stance});
    return {1, keys};
}

Animation sway(int frames, const Stance& there, const Stance& back) {
    return {1, {{1, there}, {1 + frames / 2, back}, {1 + frames, there}}};
}

// A stance reads: lean, nod, near arm, far arm, near leg, far leg, lift, forward, spin.
// clang-format off
const std::map<Pose, Animation>& animations() {
    static const std::map<Pose, Animation> kAnimations{
        {Pose::Stand, sway(50, {0, 0, {-38, 18}, {35, 95}, {-10, -12}, {16, 4}},
                               {3, 4, {-42, 16}, {30, 82}, {-3, -19}, {23, -3}})},
        {Pose::Run, stride(7, {{1, {17, 8, {-70, 5}, {50, 135}, {42, 16}, {-32, -88}, 2}},
                               {3, {22, 13, {-25, 55}, {12, 95}, {28, -32}, {12, -105}}},
                               {5, {18, 8, {35, 120}, {-50, 20}, {-26, -42}, {66, -35}, 1}},
                               {7, {15, 5, {56, 142}, {-78, -5}, {-42, -75}, {64, 18}, 13}}})},
        {Pose::Jump, {30, {{1, {12, 0, {-50, -10}, {70, 140}, {55, -25}, {-18, -32}}},
                           {6, {8, -6, {-80, -35}, {110, 155}, {82, -10}, {-20, -60}, 8}},
                           {11, {28, 40, {30, 90}, {55, 110}, {100, -25}, {80, -40}, 25, -8, 15}},
                           {14, {45, 75, {10, 70}, {25, 80}, {120, -20}, {110, -30}, 32, -16, 100}},
                           {20, {45, 75, {10, 70}, {25, 80}, {120, -20}, {110, -30}, 32, -16, 285}},
                           {23, {18, 15, {-40, 20}, {70, 110}, {75, -10}, {40, -50}, 14, -4, 360}},
                           {30, {6, 10, {-105, -135}, {95, 125}, {45, 5}, {5, -45}, 0, 0, 360}},
                           {35, {6, 12, {-120, -150}, {85, 105}, {35, -5}, {15, -35}, 0, 0, 360}},
                           {40, {6, 10, {-105, -135}, {95, 125}, {45, 5}, {5, -45}, 0, 0, 360}}}}},
        {Pose::Crouch, sway(6, {-76, -32, {-45, -85}, {110, 85}, {135, 42}, {97, 84}, 0, 16},
                               {-77, -35, {-48, -88}, {115, 92}, {133, 44}, {98, 84}, 0, 16})},
        {Pose::Boost, sway(8, {52, 22, {-75, -90}, {115, 120}, {-35, -60}, {35, -75}, 8, -16},
                              {55, 25, {-82, -98}, {112, 116}, {-42, -54}, {28, -82}, 9, -16})},
        {Pose::NinjaKick, {0, {{1, {5, 5, {-20, 80}, {40, 130}, {100, -20}, {30, -60}, 14}},
                               {3, {-38, -8, {-95, -60}, {70, 150}, {88, 90}, {50, -80}, 28}},
                               {9, {-42, -10, {-105, -70}, {75, 155}, {92, 92}, {55, -85}, 28}},
                               {12, {8, 5, {-55, 15}, {45, 130}, {55, 5}, {-10, -80}, 6}}}}},
        {Pose::Win, sway(20, {4, 0, {-85, -170}, {85, 165}, {15, -38}, {42, -14}},
                             {-4, -12, {-125, -150}, {122, 148}, {-18, -30}, {24, 6}, 16})},
        {Pose::Wave, sway(20, {-2, -5, {-45, 25}, {95, 165}, {-12, -10}, {14, 6}},
                              {2, 3, {-48, 22}, {90, 120}, {-8, -14}, {18, 2}})},
        {Pose::SkipBoost, sway(4, {80, 35, {-70, -80}, {92, 92}, {-80, -85}, {-60, -100}, 45},
                                  {82, 37, {-76, -86}, {90, 90}, {-74, -95}, {-68, -90}, 46})},
        {Pose::GoldenSkate, stride(9, {{1, {42, 15, {-95, -90}, {55, 115}, {58, -14}, {-25, -55}, 0, -12}},
                                       {6, {46, 18, {-40, -10}, {0, 50}, {52, -22}, {-48, -78}, 0, -12}}})},
        {Pose::BallKick, {0, {{1, {14, 18, {45, 100}, {-55, -10}, {-40, -100}, {18, -10}}},
                              {3, {-14, 8, {-70, -40}, {70, 120}, {68, 72}, {-2, -12}}},
                              {5, {-4, 4, {-55, 5}, {50, 125}, {70, 30}, {-14, -36}}}}}},
        {Pose::Groove, stride(12, {{1, {-7, -14, {-60, 30}, {80, 160}, {-12, -12}, {30, 2}}},
                                   {7, {10, 20, {10, 110}, {20, 120}, {28, -34}, {40, -24}}}})},
        {Pose::IceSkate, stride(14, {{1, {34, 10, {-75, -55}, {50, 90}, {42, -10}, {-18, -38}, 0, -8}},
                                     {10, {40, 12, {-60, -40}, {35, 70}, {36, -16}, {-52, -76}, 0, -8}}})},
    };
    return kAnimations;
}
// clang-format on

}  // namespace

Stance stanceOf(Pose pose, int frame) {
    const auto& [loopFrom, keys] = animations().at(animations().contains(pose) ? pose : Pose::Stand);
    const int last = keys.back().frame;
    frame = std::max(frame, 1);
    if (frame >= last && loopFrom == 0) return keys.back().stance;
    if (frame >= last) frame = loopFrom + (frame - last) % (last - loopFrom);
    const auto to = std::ranges::upper_bound(keys, frame, {}, &KeyFrame::frame);
    const auto from = to - 1;
    return blend(from->stance, to->stance, static_cast<double>(frame - from->frame) / (to->frame - from->frame));
}

}  // namespace pomvale::figure
