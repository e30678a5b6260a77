/*
 * Builds props that move by themselves, stepped once a frame by a timer that each prop holds. The
 * aquarium's name gives the tank; otherwise the name is looked up as numbered pictures that play
 * in a loop. Chance sets where each prop starts, so that two of a kind seldom move in step.
 */
#include "market/decor.h"

#include <fmt/core.h>

#include <cmath>

namespace pomvale::market {
namespace {

/// A flame shows each of its pictures for this many frames.
constexpr int kFramesEach = 3;
/// The water of the tank's picture, in its units; a fish keeps this far from the glass.
constexpr Rect kWater{-34, -70, 68, 38};
constexpr double kFishRoom = 9;
constexpr int kFishCount = 3;
constexpr int kBubbleCount = 4;

}  // namespace

Node* addAnimatedProp(Node& parent, std::string_view art, Point at, Random& random) {
    if (art == "market/decor/aquarium") return &parent.add<FishTank>("aquarium", at, random);
    // The search stops at the first number without a picture, so a gap hides the later ones: with
    // _1, _2 and _4 present the book has two.
    std::vector<Art> frames;
    while (const Art frame = Art::find(fmt::format("{}_{}", art, frames.size() + 1))) frames.push_back(frame);
    if (frames.empty()) return nullptr;
    const int start = static_cast<int>(random.between(0, static_cast<double>(frames.size() * kFramesEach)));
    return &parent.add<FlipBook>(std::string(art.substr(art.rfind('/') + 1)), at, std::move(frames), start);
}

// Needs at least one picture, for front() here and for the remainder in the step. The base is
// built before frames_, so front() is read before the vector is moved away.
FlipBook::FlipBook(Place place, std::vector<Art> frames, int start)
    : Picture(std::move(place), frames.front()), frames_(std::move(frames)), tick_(start) {
    step_ = eachFrame([this] {
        // With two pictures the tick runs from 0 to 5: 0 to 2 show the first, 3 to 5 the second.
        tick_ = (tick_ + 1) % static_cast<int>(frames_.size() * kFramesEach);
        art = frames_[static_cast<std::size_t>(tick_ / kFramesEach)];
    });
}

FishTank::FishTank(Place place, Random& random) : Picture(std::move(place), "market/decor/aquarium"_art) {
    const Art kinds[] = {"market/decor/fish"_art, "market/decor/fish_2"_art, "market/decor/fish_3"_art};
    for (int i = 0; i < kFishCount; ++i) {
        // Each fish has a lane of its own: the depths come to about -58.7, -52 and -45.3 in water
        // from -70 to -32.
        const double depth = kWater.y + 8 + (kWater.height - 18) * (i + 0.5) / kFishCount;
        auto& fish =
            add<Picture>("fish", Point{random.between(kWater.x + kFishRoom, kWater.right() - kFishRoom), depth},
                         kinds[i % std::size(kinds)]);
        const double speed = random.between(0.25, 0.5) * (i % 2 ? -1 : 1);
        fish.scaleX = speed < 0 ? -1 : 1;
        swimmers_.push_back({&fish, speed, depth, random.between(0, 6.28)});
    }
    for (int i = 0; i < kBubbleCount; ++i) {
        auto& bubble =
            add<Picture>("air_bubble", Point{i % 2 ? 24.0 : -20.0, random.between(kWater.y, kWater.bottom())},
                         "market/decor/air_bubble"_art);
        bubbles_.push_back({&bubble, random.between(0.3, 0.6)});
    }
    step_ = eachFrame([this] { step(); });
}

void FishTank::step() {
    ++frame_;
    for (Swimmer& swimmer : swimmers_) {
        Picture& fish = *swimmer.fish;
        fish.x += swimmer.speed;
        // A fish turns at the glass.
        if (fish.x > kWater.right() - kFishRoom || fish.x < kWater.x + kFishRoom) {
            swimmer.speed = -swimmer.speed;
            fish.scaleX = swimmer.speed < 0 ? -1 : 1;
        }
        fish.y = swimmer.depth + 1.5 * std::sin(frame_ * 0.07 + swimmer.phase);
    }
    for (Bubble& bubble : bubbles_) {
        bubble.bubble->y -= bubble.speed;
        // A bubble that rises past -68 starts again at -34, in the same column.
        if (bubble.bubble->y < kWater.y + 2) bubble.bubble->y = kWater.bottom() - 2;
    }
}

}  // namespace pomvale::market
