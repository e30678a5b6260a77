// Whole frames of a race at 1200 x 900: the rules, the view, what lies over it while it runs, and the painting.

#include <benchmark/benchmark.h>

#include "frame_times.h"
#include "multiplayer/match/overlays/leaderboard.h"
#include "multiplayer/match/race_body.h"
#include "platform/audio/mixer.h"
#include "platform/paint/renderer.h"
#include "run/view/scenery.h"
#include "support/event_loop.h"

namespace pomvale::multiplayer {
namespace {

constexpr unsigned kRacers = 4;
constexpr int kWarmUpFrames = 120;
constexpr int kMeasuredFrames = 1500;
constexpr int kFramesPerJump = 45;

/// Four dressed runners who jump by turns along a course of all the groups.
class Scene {
public:
    Scene() {
        const char* hats[] = {"sombrero", "fez", "crown", "cap"};
        for (unsigned id = 1; id <= kRacers; ++id) {
            const MatchProfile profile{"racer" + std::to_string(id), "blue", {.hat = hats[id - 1], .back = "wings"}};
            body_.spawnPlayer({id, 60 + 40 * static_cast<int>(id), profile}, id == 1);
            leaderboard_.addPlayer(profile.playername, id, id == 1);
        }
        body_.apply([](sim::Race& race) {
            for (std::size_t group = 0; group < sim::kRaceGroupCount; ++group) race.course.cl_map.push_back(group);
            sim::startRoundRun(race);
            // The shield stays up, so that the player sees the whole course.
            race.player.is_invi = true;
        });
    }

    void playFrame() {
        body_.apply(direct);
        scheduler_.advanceFrame();
        backdrop_.follow(body_.race().camera);
        score_.setNumber(body_.race().score);
        benchmark::DoNotOptimize(renderer_.render(stage_, {}));
    }

private:
    static void direct(sim::Race& race) {
        race.camera.mapspeed = sim::kStartSpeed;
        for (const sim::RemoteRunner& rival : race.players) {
            const auto beat = (race.frames + 10 * rival.mp_id) % kFramesPerJump;
            if (beat == 0) sim::applyReport(race, rival.mp_id, sim::report::Jump{});
            if (beat == 3) sim::applyReport(race, rival.mp_id, sim::report::JumpStop{});
            if (beat == 35) sim::applyReport(race, rival.mp_id, sim::report::Land{{rival.pos.x, sim::kGroundY}});
        }
    }

    Scheduler scheduler_{0ms};
    RecordingDesktop desktop_;
    Stage stage_{scheduler_, desktop_};
    Random random_{1};
    Mixer mixer_;
    sim::RaceGear noGear_;
    run::Backdrop backdrop_{stage_.at("backdrop")};
    body_mp_1008 body_{stage_.at("body"), noGear_, "", random_, mixer_};
    Text score_{stage_.at("score_txt", 300, 34), theme::kBanner};
    mp_leaderboard_1018 leaderboard_{stage_.at("mp_leaderboard", 10, 20)};
    Renderer renderer_;
};

/// Goal: a median of at most 4 ms.
void RaceOfFourFrame(benchmark::State& state) {
    bench::timeSceneFrames<Scene>(state, kWarmUpFrames);
}
BENCHMARK(RaceOfFourFrame)->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pomvale::multiplayer
