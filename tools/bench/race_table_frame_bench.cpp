// Whole frames of the market hall at 1200 x 900 while its race table runs: forty dressed avatars walking about, the
// four horses going round, the betting window open and the camera close on the table, as a bettor sees the race.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <optional>

#include "catalog/market_map.h"
#include "frame_times.h"
#include "market/avatar.h"
#include "market/race/race_track.h"
#include "market/race/race_window.h"
#include "market/room_view.h"
#include "market_crowd.h"
#include "market_hall.h"

namespace pomvale::market {
namespace {

constexpr int kAvatars = 40;
constexpr int kWarmUpFrames = 90;
constexpr int kMeasuredFrames = 1500;
constexpr double kRaceZoom = 2.5;

/// A race of fifty steps in which the horses keep close, so that they pass one another.
std::string raceSteps() {
    std::string steps;
    for (int k = 1; k <= 50; ++k) {
        const auto at = [k](int pace) { return std::min(1000, k * pace / 10); };
        steps += fmt::format("{}{}:{}:{}:{}", k == 1 ? "" : ";", at(205 + k % 3), at(203 + k % 5), at(207 - k % 4),
                             at(201 + k % 7));
    }
    return steps + ";1000:1000:1000:1000;1000:1000:1000:1000";
}

class Scene : public bench::MarketHall {
public:
    Scene() {
        RoomObjectClip& table = *room_.object(catalog::market::ObjectType::RaceTable, 0);
        track_ = &table.add<RaceTrack>("track", Point{}, Point{table.x, table.y});
        run_ = *readRaceRun("2,0,3,1", raceSteps());
        track_->initRace(run_);
        crowd_.emplace(room_, kAvatars, random_);
        window_.updateStats(4, 100);
        room_.setScale(kRaceZoom);
    }

    void playFrame() {
        crowd_->step();
        // The camera follows the leading horse, as the race window's view does.
        const Point at = track_->rtview();
        room_.moveTo({std::round(300 - at.x * kRaceZoom), std::round(225 - at.y * kRaceZoom)});
        scheduler_.advanceFrame();
        // One race after another.
        if (!track_->racing() && scheduler_.now() > restart_) {
            track_->initRace(run_);
            restart_ = scheduler_.now() + 2500ms;
        }
        paintFrame();
    }

private:
    RaceTableWindow window_{stage_.at("horseracewindow", 300, 348)};
    RaceTrack* track_ = nullptr;
    RaceRun run_;
    Millis restart_{2500};
    std::optional<bench::WalkingCrowd> crowd_;
};

/// Goal: a median of at most 4 ms and a p99 of at most 8 ms.
void MarketRaceTableOfFortyFrame(benchmark::State& state) {
    bench::timeSceneFrames<Scene>(state, kWarmUpFrames, "race_table");
}
BENCHMARK(MarketRaceTableOfFortyFrame)->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pomvale::market
