// What a whole game costs, with its server in the same process, while the main menu idles at 1200 x 900.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <ctime>
#include <fstream>

#include "app/game.h"
#include "platform/paint/renderer.h"
#include "support/test_backend.h"

namespace pomvale {
namespace {

/// The welcome has left by then, and the stats card has come.
constexpr int kWarmUpFrames = 10 * kFramesPerSecond;
constexpr int kMeasuredFrames = 60 * kFramesPerSecond;

/// Of the whole process, so it is true only when this benchmark runs alone: --benchmark_filter=IdleMenu.
double residentMebibytes() {
    double size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void IdleMenu(benchmark::State& state) {
    test::TestBackend backend;
    backend.set("ann", "skin", "red");
    backend.set("ann", "summer23", true);
    backend.set("ann", "outfit", Json::object({{"hat", "sombrero"}, {"hands", "goldenshotgun"}, {"back", "wings"}}));
    RecordingDesktop desktop;
    app::Game game({.endpoint = backend.endpoint(), .unixTime = backend.unixTime()}, desktop);
    backend.attach(game.root, game.root.client);
    game.root.login.login_holl("ann", test::kPassword);

    // As the window does: a frame is drawn only when something has happened since the last.
    Renderer renderer;
    bool dirty = true;
    game.stage.scheduler().onActivity([&dirty] { dirty = true; });
    const auto playFrame = [&] {
        backend.frames(1);
        if (!dirty && !renderer.provisional()) return;
        dirty = false;
        benchmark::DoNotOptimize(renderer.render(game.stage, {}));
    };
    for (int i = 0; i < kWarmUpFrames; ++i) playFrame();
    if (game.root.frame() != shell::Frame::kMenu) return state.SkipWithError("the login did not reach the menu");

    const std::clock_t start = std::clock();
    for (auto _ : state) playFrame();
    const double busySeconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    state.counters = {{"core_percent", 100 * busySeconds * kFramesPerSecond / kMeasuredFrames},
                      {"resident_MiB", residentMebibytes()}};
}
BENCHMARK(IdleMenu)->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pomvale
