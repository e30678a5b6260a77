#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace pomvale::bench {

/// Times frames one by one, and reports their median and 99th percentile.
class FrameTimes {
public:
    template <typename Frame>
    void time(Frame&& frame) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        times_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    void report(benchmark::State& state) {
        if (times_.empty()) return state.SkipWithError("no frame was timed");
        std::ranges::sort(times_);
        state.counters["median_ms"] = times_[times_.size() / 2];
        state.counters["p99_ms"] = times_[times_.size() * 99 / 100];
    }

private:
    std::vector<double> times_;
};

}  // namespace pomvale::bench
