// Whole frames of the run at 1200 x 900: the rules, the view, the HUD and the painting.

#include <benchmark/benchmark.h>

#include "frame_times.h"
#include "platform/paint/renderer.h"

#include "rules/sim/solo/controls.h"
#include "rules/sim/solo/loop.h"
#include "rules/sim/solo/run.h"
#include "run/hud/hud.h"
#include "run/view/run_view.h"
#include "run/view/scenery.h"
#include "support/event_loop.h"

namespace pomvale::run {
namespace {

constexpr int kWarmUpFrames = 120;
constexpr int kMeasuredFrames = 1500;

/// A dressed runner with a golden shotgun and a dog, on an empty floor that never speeds up.
class Scene {
public:
    explicit Scene(std::string_view background) : backdrop_(stage_.at("backdrop"), background) {
        Random chance(1);
        view_.setOutfit(kOutfit, chance);
        run.standing = false;
        run.mapspeed_up = 0;
        run.spawner.propSpawnEnabled = false;
        run.prop_list.clear();
    }

    void playFrame() {
        scheduler_.advanceFrame();
        sim::advanceClock(run, scheduler_.now());
        sim::loop(run);
        run.events.clear();
        view_.update();
        backdrop_.follow(run.camera);
        hud_.update();
        benchmark::DoNotOptimize(renderer_.render(stage_, {}));
    }

    const catalog::Outfit kOutfit{.hat = "sombrero", .shoes = "neonshoes", .hands = "goldenshotgun", .back = "wings"};
    sim::Run run{setup(), Random(1), 0ms};

private:
    sim::RunSetup setup() const {
        sim::RunSetup setup{.abilities = sim::abilitiesOf({kOutfit.shoes, kOutfit.hands, kOutfit.back})};
        setup.abilities.doge = true;
        return setup;
    }

    Scheduler scheduler_{0ms};
    RecordingDesktop desktop_;
    Stage stage_{scheduler_, desktop_};
    Backdrop backdrop_;
    Node body_{stage_.at("body")};
    RunView view_{body_, run};
    Hud hud_{stage_, run};
    Renderer renderer_;
};

/// Times each frame. `direct` sets it up, and says whether it counts.
void measure(benchmark::State& state, Scene& scene, const std::function<bool(sim::Run&)>& direct) {
    for (int i = 0; i < kWarmUpFrames; ++i) {
        direct(scene.run);
        scene.playFrame();
    }
    bench::FrameTimes counted, others;
    for (auto _ : state) (direct(scene.run) ? counted : others).time([&] { scene.playFrame(); });
    if (scene.run.player.dead) return state.SkipWithError("the scene did not play as planned");
    counted.report(state);
}

/// Again and again the runner blows up a wall, while a sawn ragdoll flies past. Only frames with fire in them count.
void RunBusiestFrame(benchmark::State& state, std::string_view background) {
    test::needEventLoop();
    Scene scene(background);
    measure(state, scene, [](sim::Run& run) {
        run.prop_list.removeIf([&](const sim::Prop& prop) { return prop.pos.x < run.player.pos.x + 60; });
        if (run.frames % 40 == 0) {
            for (int i = 0; i < 12; ++i) {
                const sim::Vec place{run.player.pos.x + 380 + 40 * (i / 4), 373.0 - 40 * (i % 4)};
                run.prop_list.add(i % 4 == 3 ? sim::PropKind::Saw : sim::PropKind::Box, place);
            }
            run.ragdolls.clear();
            sim::sliceAll(run, sim::addRagdoll(run, run.player.pos + sim::Vec{200, -60}, sim::kStandPos, {10, -20}));
            sim::loadGun(run);
            sim::special_action(run);
        }
        return !run.debrees.particles.empty();
    });
}
BENCHMARK_CAPTURE(RunBusiestFrame, orchard, "")->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunBusiestFrame, two_strips, "japanbg")->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);

/// A level of 5,000 props of all kinds, packed so that they fill the view above the runner.
void RunCrowdedLevel(benchmark::State& state) {
    constexpr int kProps = 5000;
    constexpr int kRows = 8;
    test::needEventLoop();
    Scene scene("");
    scene.run.setup.level = true;
    sim::Level& level = scene.run.level.emplace(sim::Level{.winflag = 40.0 * kProps});
    for (int i = 0; i < kProps; ++i) level.dyn_props.push_back({40.0 * (i / kRows), 40.0 * (i % kRows), 1.0 + i % 4});
    measure(state, scene, [](sim::Run&) { return true; });
}
BENCHMARK(RunCrowdedLevel)->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pomvale::run
