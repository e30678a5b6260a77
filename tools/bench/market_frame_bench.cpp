// Whole frames of a full market room at 1200 x 900: forty dressed avatars walking about the hall, sorted by their feet
// with the room's objects each frame, and the painting.

#include <benchmark/benchmark.h>

#include "catalog/market_map.h"
#include "figure/poses.h"
#include "frame_times.h"
#include "market/avatar.h"
#include "market/room_view.h"
#include "platform/paint/renderer.h"
#include "support/event_loop.h"

namespace pomvale::market {
namespace {

constexpr int kAvatars = 40;
constexpr int kWarmUpFrames = 60;
constexpr int kMeasuredFrames = 1500;
constexpr double kStepPerFrame = catalog::market::kWalkSpeed / 30;

/// Forty players who walk from one spawn point of the hall to another, at the speed of the game.
class Scene {
public:
    Scene() {
        const auto& map = *catalog::market::marketMap(0);
        room_.build(map, "a");
        const char* hats[] = {"sombrero", "fez", "crown", "cap"};
        for (int id = 0; id < kAvatars; ++id) {
            const protocol::market::PlayerRecord record{.id = id,
                                                        .fbname = "walker" + std::to_string(id),
                                                        .skin = "blue",
                                                        .outfit = std::string("hat=") + hats[id % 4] + "&back=wings",
                                                        .level = 5};
            const auto start = map.spawnPoints[id % map.spawnPoints.size()];
            Avatar& avatar = room_.band.add<Avatar>("player_" + std::to_string(id), {start.x, start.y}, room_.labels,
                                                    room_.bubbles, record, random_);
            walkers_.push_back({&avatar, static_cast<std::size_t>(id) + 1, 0});
        }
    }

    void playFrame() {
        const auto& spawns = room_.map->spawnPoints;
        for (Walker& walker : walkers_) {
            const auto goal = spawns[walker.goal % spawns.size()];
            const double dx = goal.x - walker.avatar->x, dy = goal.y - walker.avatar->y;
            const double left = std::hypot(dx, dy);
            if (left < kStepPerFrame) {
                walker.goal += 3;
                continue;
            }
            walker.avatar->face(dx < 0);
            walker.avatar->moveTo(
                {walker.avatar->x + dx / left * kStepPerFrame, walker.avatar->y + dy / left * kStepPerFrame});
            walker.avatar->show(catalog::Pose::Walk, ++walker.frame);
            walker.avatar->placeLabels();
        }
        // The depth order, as the room's step makes it.
        std::vector<std::pair<double, Node*>> band;
        for (Node* prop : room_.sortedProps) band.emplace_back(prop->y, prop);
        for (RoomObjectClip* object : room_.objects) band.emplace_back(object->y, object);
        for (const Walker& walker : walkers_) band.emplace_back(walker.avatar->y + 22, walker.avatar);
        std::ranges::stable_sort(band, {}, &std::pair<double, Node*>::first);
        for (std::size_t i = 0; i < band.size(); ++i) band[i].second->setDepth(i);
        // The camera follows the first walker.
        const Avatar& followed = *walkers_.front().avatar;
        room_.moveTo({std::clamp(300 - followed.x, 600 - room_.map->width, 0.0),
                      std::clamp(205 - followed.y, 410 - room_.map->height, 0.0)});
        scheduler_.advanceFrame();
        benchmark::DoNotOptimize(renderer_.render(stage_, {}));
    }

private:
    struct Walker {
        Avatar* avatar;
        std::size_t goal;
        int frame;
    };

    Scheduler scheduler_{0ms};
    RecordingDesktop desktop_;
    Stage stage_{scheduler_, desktop_};
    Random random_{1};
    RoomView room_{stage_.at("room")};
    std::vector<Walker> walkers_;
    Renderer renderer_;
};

/// Goal: a median of at most 4 ms and a p99 of at most 8 ms.
void MarketRoomOfFortyFrame(benchmark::State& state) {
    bench::timeSceneFrames<Scene>(state, kWarmUpFrames);
}
BENCHMARK(MarketRoomOfFortyFrame)->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pomvale::market
