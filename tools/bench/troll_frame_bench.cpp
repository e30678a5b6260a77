// Whole frames of the troll view at 1200 x 900 while it replays a victim's run from its log, in a whole game with its
// server in the same process. The victim's rules run beside it, dying and starting again, and their log comes in
// batches as the troll room passes it on.

#include <benchmark/benchmark.h>

#include "frame_times.h"
#include "game_at_menu.h"
#include "platform/paint/renderer.h"
#include "rules/sim/solo/life_cycle.h"
#include "rules/sim/solo/loop.h"
#include "rules/sim/solo/run.h"
#include "rules/sim/solo/timeouts.h"
#include "troll/view/troll_view.h"

namespace pomvale::troll {
namespace {

constexpr int kLoginFrames = 10 * kFramesPerSecond;
constexpr int kWarmUpFrames = 3 * kFramesPerSecond;
constexpr int kMeasuredFrames = 60 * kFramesPerSecond;
/// The victim's log goes out four times a second.
constexpr int kFramesPerBatch = kFramesPerSecond / 4;

void TrollViewReplayFrame(benchmark::State& state) {
    test::needEventLoop();
    bench::GameAtMenu whole;
    if (!whole.logIn(kLoginFrames)) return state.SkipWithError("the login did not reach the menu");
    test::TestBackend& backend = whole.backend;
    app::Game& game = whole.game;

    auto& view = game.root.add<trollcanvas_w>("trollcanvas", {}, game.root);
    view.init("simplebob", "bob", {.hat = "sombrero", .back = "wings"}, "none");
    view.restartClock();
    sim::Run victim({}, Random(7), game.scheduler.now());
    victim.standing = false;
    victim.log.mp_logging = true;
    bool dropped = false;

    Renderer renderer;
    // The victim's game is not the troller's cost, so only the troller's frame is timed.
    const auto stepVictim = [&] {
        sim::advanceClock(victim, game.scheduler.now());
        sim::loop(victim);
        if (victim.resultsPending && victim.events.end() != std::ranges::find_if(victim.events, [](const auto& event) {
                                         return std::holds_alternative<sim::event::ResultsDue>(event);
                                     })) {
            sim::respawn(victim);
            victim.standing = false;
        }
        victim.events.clear();
        if (victim.frames % kFramesPerBatch == 0) view.interpretLog(std::exchange(victim.log.mp_log, {}));
        if (!dropped && victim.frames > kWarmUpFrames) {
            dropped = true;
            view.spawnTrollBox(static_cast<int>(view.world().player.pos.x + 300), 373);
        }
    };
    const auto playFrame = [&] {
        backend.frames(1);
        benchmark::DoNotOptimize(renderer.render(game.stage, {}));
    };
    for (int i = 0; i < kWarmUpFrames; ++i) stepVictim(), playFrame();

    bench::FrameTimes times;
    for (auto _ : state) {
        stepVictim();
        times.time(playFrame);
    }
    if (!view.world().playerShown || view.world().prop_list.empty()) return state.SkipWithError("nothing was replayed");
    times.report(state);
}
/// Goal: a median of at most 4 ms and a 99th percentile of at most 8 ms.
BENCHMARK(TrollViewReplayFrame)->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pomvale::troll
