// What the stage itself costs at 1200 x 900: a busy scene, the first frame, and a screen at rest.

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "app/launch.h"
#include "figure/figure.h"
#include "frame_times.h"
#include "platform/paint/renderer.h"
#include "run/view/scenery.h"
#include "server/harness/temp_folder.h"
#include "support/event_loop.h"

namespace pomvale::bench {
namespace {

/// A scrolling background, 60 boxes, 6 turning saws, 4 glowing figures and 300 sparks.
void StageBusyScene(benchmark::State& state) {
    test::needEventLoop();
    Scheduler scheduler(0ms);
    RecordingDesktop desktop;
    Stage stage(scheduler, desktop);
    Random random(1);
    run::Backdrop backdrop(stage.at(""), "");
    Node props(stage.at(""));
    for (int i = 0; i < 60; ++i) props.add<Picture>("", {40.0 * (i % 12) + 20, 373.0 - 40 * (i / 12)}, "run/box"_art);
    for (int i = 0; i < 6; ++i) {
        Node& saw = props.add<Picture>("", {80.0 * i + 40, 150}, "run/saw"_art);
        saw.eachFrame([&saw] { saw.rotation += 17; });
    }
    for (int i = 0; i < 4; ++i) {
        auto& runner = stage.add<figure::Figure>("", {100.0 + 90 * i, 100});
        runner.setOutfit({.hat = "fez", .glasses = "cool", .shoes = "runnershoes"}, random);
        runner.setScale(figure::kRunnerScale);
        runner.setColor("red");
        runner.play(figure::Pose::Run, 1 + 3 * i);
    }
    shell::Particles particles(stage, random);

    Renderer renderer;
    FrameTimes times;
    double scroll = 0;
    for (auto _ : state) {
        while (particles.sparkCount() < 300)
            particles.addParticleFlash(random.between(100, 500), random.between(80, 300));
        times.time([&] {
            scroll += 11;
            backdrop.follow({-scroll, 0});
            props.x = 100 - std::fmod(scroll, 100);
            scheduler.advanceFrame();
            renderer.render(stage, {});
        });
    }
    times.report(state);
}
BENCHMARK(StageBusyScene)->Iterations(2000)->Unit(benchmark::kMillisecond);

/// From an empty data folder to the painted start screen, with the built-in server. The loading of the program and its
/// libraries is not in it.
void StageFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        test::needEventLoop();
        const server::test::TempFolder folder;
        const app::Launch launch({.dataFolder = folder.path()}, false);
        RecordingDesktop desktop;
        app::Game game(launch.setup(), desktop);
        Renderer().render(game.stage, {});
    }
}
BENCHMARK(StageFirstFrame)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The share of a core that the real program takes while its start screen stands still. It uses the display at hand,
/// or paints off screen.
void StageAtRest(benchmark::State& state) {
    const server::test::TempFolder folder;
    const std::string data = folder.path();
    const char* const arguments[] = {POMVALE_PROGRAM, "--data", data.c_str(), nullptr};
    if (!getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    pid_t game = 0;
    clockid_t clock = 0;
    if (posix_spawn(&game, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) != 0 ||
        clock_getcpuclockid(game, &clock) != 0) {
        return state.SkipWithError("the game did not start");
    }
    const auto secondsUsed = [clock] {
        timespec used{};
        clock_gettime(clock, &used);
        return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
    };

    std::this_thread::sleep_for(2s);
    const double before = secondsUsed();
    for (auto _ : state) std::this_thread::sleep_for(1s);
    state.counters["percent_of_core"] = 100 * (secondsUsed() - before) / static_cast<double>(state.iterations());
    kill(game, SIGTERM);
    waitpid(game, nullptr, 0);
}
BENCHMARK(StageAtRest)->Iterations(5)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace pomvale::bench
