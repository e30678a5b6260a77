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
#include "platform/paint/renderer.h"
#include "support/event_loop.h"

namespace pomvale::market {
namespace {

constexpr int kAvatars = 40;
constexpr int kWarmUpFrames = 60;
constexpr int kMeasuredFrames = 1500;

/// Forty players of the crowd, and the camera on the first of them.
template <typename Crowd>
class Scene {
public:
    Scene() {
        room_.build(*catalog::market::marketMap(0), "a");
        crowd_.emplace(room_, kAvatars, random_);
    }

    void playFrame() {
        crowd_->step();
        // The camera follows the first walker.
        const Avatar& followed = crowd_->first();
        room_.moveTo({std::clamp(300 - followed.x, 600 - room_.map->width, 0.0),
                      std::clamp(205 - followed.y, 410 - room_.map->height, 0.0)});
        scheduler_.advanceFrame();
        benchmark::DoNotOptimize(renderer_.render(stage_, {}));
    }

    const Renderer& renderer() const { return renderer_; }

private:
    Scheduler scheduler_{0ms};
    RecordingDesktop desktop_;
    Stage stage_{scheduler_, desktop_};
    Random random_{1};
    RoomView room_{stage_.at("room")};
    std::optional<Crowd> crowd_;
    Renderer renderer_;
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
