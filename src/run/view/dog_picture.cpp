/*
 * Paints the dog as a puppet whose parts hang on one body transform. `update` stores the place and
 * the frame, and `paint` turns the pet's pose and that frame into a stance of angles, then draws
 * the parts from back to front. Nothing else carries over between frames.
 */
#include "run/view/dog_picture.h"

namespace pomvale::run {
namespace {

constexpr int kGallopFrames = 8;
constexpr int kBarkFrames = 7;
/// It never flies steeper than this, in degrees.
constexpr double kSteepest = 55;

// Where the parts join the body.
constexpr Point kShoulder{7, 4};
constexpr Point kHaunch{-9, 4};
constexpr Point kNeck{12, -8};
constexpr Point kRump{-12, -5};

/// Angles are clockwise, so a positive one swings a leg back.
struct DogStance {
    // The cases of `stanceOf` fill these fields by position, so their order matters.
    Point body;
    double pitch = 0;
    double forelegs = 0;
    double hindLegs = 0;
    double head = 0;
    double tail = 0;
};

DogStance stanceOf(const sim::Pet& pet, std::int64_t frame) {
    // `shift` is a share of the gallop: 0.25 lags or leads by 2 of its 8 frames. At frame 2
    // `beat(0)` is 1, so the forelegs reach forward to -62 and the hind legs back to 62; at frame
    // 6 they fold under the body.
    const auto beat = [&](double shift) { return wave(frame, kGallopFrames, shift); };
    switch (pet.pose) {
        case sim::Pet::Pose::Sit: return {{0, 2}, -35, 33, -50, 33 + 5 * wave(frame, 50), 22 * wave(frame, 9)};
        case sim::Pet::Pose::Run:
            return {{0, -2 - 2.5 * beat(0)}, -7 * beat(0.25), -10 - 52 * beat(0),
                    12 + 50 * beat(0),       6 * beat(0.25),  14 * beat(0.4)};
        case sim::Pet::Pose::Jump: return {{0, -2}, std::clamp(pet.rotation, -kSteepest, kSteepest), -70, 72, 0, -30};
        case sim::Pet::Pose::KnockedOver: return {{0, 7}, 180, -12 + 8 * wave(frame, 14), 14, 35, -75};
    }
    return {};
}

Art headOf(const sim::Pet& pet) {
    if (pet.pose == sim::Pet::Pose::KnockedOver) return "run/dog/head_dazed"_art;
    return pet.bark.played() && pet.bark.frame <= kBarkFrames ? "run/dog/head_bark"_art : "run/dog/head"_art;
}

}  // namespace

void doge::update(std::int64_t frame) {
    moveTo(toPoint(pet_.pos));
    frame_ = frame;
    anims.frame = static_cast<int>(pet_.pose);
}

void doge::paint(Canvas& canvas) const {
    const DogStance stance = stanceOf(pet_, frame_);
    const Transform body = Transform::placing(stance.body, stance.pitch);
    const auto part = [&](const Art& art, Point joint, double angle) {
        canvas.draw(art, body * Transform::placing(joint, angle));
    };
    // The far legs come first, so that the body covers them, and stand 14 degrees further forward
    // to stay visible.
    part("run/dog/far_leg"_art, kShoulder + Point{3, 0}, stance.forelegs - 14);
    part("run/dog/far_leg"_art, kHaunch + Point{3, 0}, stance.hindLegs - 14);
    part("run/dog/tail"_art, kRump, stance.tail);
    part("run/dog/body"_art, {}, 0);
    part("run/dog/leg"_art, kShoulder, stance.forelegs);
    part("run/dog/leg"_art, kHaunch, stance.hindLegs);
    part(headOf(pet_), kNeck, stance.head);
}

}  // namespace pomvale::run
