// Whole frames of a full market room at 1200 x 900: forty dressed avatars walking about the hall, or standing about
// it, sorted by their feet with the room's objects, and the painting.

#include <benchmark/benchmark.h>

#include <optional>

#include "catalog/market_map.h"
#include "figure/poses.h"
#include "frame_times.h"
#include "market/avatar.h"
#include "market/room_view.h"
#include "market_crowd.h"
#include "market_hall.h"

namespace pomvale::market {
namespace {

constexpr int kAvatars = 40;
constexpr int kWarmUpFrames = 60;
constexpr int kMeasuredFrames = 1500;

/// Forty players of the crowd, and the camera on the first of them.
template <typename Crowd>
class Scene : public bench::MarketHall {
public:
    Scene() { crowd_.emplace(room_, kAvatars, random_); }

    void playFrame() {
        crowd_->step();
        // The camera follows the first walker.
        const Avatar& followed = crowd_->first();
        room_.moveTo({std::clamp(300 - followed.x, 600 - room_.map->width, 0.0),
                      std::clamp(205 - followed.y, 410 - room_.map->height, 0.0)});
        scheduler_.advanceFrame();
        paintFrame();
    }

private:
    std::optional<Crowd> crowd_;
};

/// Forty players who walk from one spawn point of the hall to another, at the speed of the game. Goal: a median of at
/// most 4 ms and a p99 of at most 8 ms.
void MarketRoomOfFortyFrame(benchmark::State& state) {
    bench::timeSceneFrames<Scene<bench::WalkingCrowd>>(state, kWarmUpFrames, "market_room");
}
BENCHMARK(MarketRoomOfFortyFrame)->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);

/// Forty players standing about in forty outfits, as a busy room at rest is. The same goal.
void MarketRoomOfFortyStandingFrame(benchmark::State& state) {
    bench::timeSceneFrames<Scene<bench::StandingCrowd>>(state, kWarmUpFrames, "market_room_standing");
}
BENCHMARK(MarketRoomOfFortyStandingFrame)->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pomvale::market
