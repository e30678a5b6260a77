// What the server spends on a proof: reading it and replaying every frame of the run from its seed.

#include <benchmark/benchmark.h>

#include "rules/played_run.h"
#include "rules/sim/solo/proof.h"

namespace pomvale::sim {
namespace {

using namespace std::chrono_literals;

constexpr std::uint64_t kSeed = 5;

/// About a minute of honest play, over as many rounds as it takes.
std::string aMinuteOfPlay() {
    PlayedRun played({}, kSeed);
    while (played.now < 60s) played.play(1);
    return played.proof.text();
}

void ProofReplay(benchmark::State& state) {
    const std::string text = aMinuteOfPlay();
    const Millis lasted = Proof::read(text)->lasted();
    for (auto _ : state) {
        const std::optional<Proof> proof = Proof::read(text);
        benchmark::DoNotOptimize(replay(*proof, kSeed));
    }
    const double minutes = std::chrono::duration<double>(lasted).count() / 60;
    state.counters["proof_chars"] = static_cast<double>(text.size());
    state.counters["minutes_of_run"] = minutes;
    // Proofs of a minute's run that one core replays in a second.
    state.counters["minute_proofs_per_second"] = {minutes * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate};
}
BENCHMARK(ProofReplay)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pomvale::sim
