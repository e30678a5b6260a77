#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "platform/paint/image.h"
#include "platform/paint/renderer.h"
#include "support/event_loop.h"

namespace pomvale::bench {

/// Times frames one by one, and reports their median and 99th percentile in wall time, beside the CPU time that the
/// whole process (all its threads) spent on a frame on average. Wall time well above CPU time means waiting.
class FrameTimes {
public:
    template <typename Frame>
    void time(Frame&& frame) {
        const std::clock_t cpuStart = std::clock();
        const auto start = std::chrono::steady_clock::now();
        frame();
        times_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        cpuMs_ += 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    }

    void report(benchmark::State& state) {
        if (times_.empty()) return state.SkipWithError("no frame was timed");
        const double frames = static_cast<double>(times_.size());
        std::ranges::sort(times_);
        state.counters["median_ms"] = times_[times_.size() / 2];
        state.counters["p99_ms"] = times_[times_.size() * 99 / 100];
        state.counters["cpu_ms"] = cpuMs_ / frames;
    }

private:
    std::vector<double> times_;
    double cpuMs_ = 0;
};

/// With POMVALE_BENCH_SHOTS naming a folder, a scene that shows its `renderer()` saves every `kShotEvery`th timed
/// frame there as `<scene>-<frame>.png`, so that two builds can be compared pixel for pixel. The frames are the same
/// in every run.
class FrameShots {
public:
    static constexpr int kShotEvery = 250;

    explicit FrameShots(const std::string& scene) {
        if (const char* folder = std::getenv("POMVALE_BENCH_SHOTS")) prefix_ = std::string(folder) + "/" + scene + "-";
    }

    template <typename Scene>
    void after(const Scene& scene, int frame) {
        if constexpr (requires { scene.renderer(); }) {
            if (!prefix_.empty() && frame % kShotEvery == 0)
                scene.renderer().snapshot().savePng(prefix_ + std::to_string(frame) + ".png");
        }
    }

private:
    std::string prefix_;
};

/// The body of a scene's frame benchmark: makes the scene, plays `warmUpFrames` untimed, then times one frame an
/// iteration and reports. `Scene` has `playFrame()`; `shotName` names its saved frames.
template <typename Scene>
void timeSceneFrames(benchmark::State& state, int warmUpFrames, const std::string& shotName = "scene") {
    test::needEventLoop();
    Scene scene;
    for (int i = 0; i < warmUpFrames; ++i) scene.playFrame();
    FrameTimes times;
    FrameShots shots(shotName);
    int frame = 0;
    for (auto _ : state) {
        times.time([&] { scene.playFrame(); });
        shots.after(scene, ++frame);
    }
    times.report(state);
}

}  // namespace pomvale::bench
