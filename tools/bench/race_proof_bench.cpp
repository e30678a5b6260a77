// What the match room spends on a round's proof: reading it and replaying the round with three rivals' reports.

#include <benchmark/benchmark.h>

#include "protocol/rooms/match.h"
#include "rules/sim/race/proof.h"

namespace pomvale::sim {
namespace {

using namespace protocol::match;

constexpr int kFramesAMinute = 60 * 30;
constexpr unsigned kRivals = 3;
/// As often as a runner reports its place, and a little more often than a busy runner jumps.
constexpr int kFramesPerPosition = 70;
constexpr int kFramesPerJump = 45;

/// A minute on an empty course, so that the runner lives through it, with every rival reporting.
RaceStart aRound() {
    RaceStart start{.seed = 5, .mp_id = 1, .x = 100};
    for (unsigned rival = 2; rival < 2 + kRivals; ++rival) start.rivals.push_back({rival, 100.0 + 40 * rival, ""});
    return start;
}

std::string aMinuteOfRace() {
    RaceProof proof;
    for (int frame = 1; frame <= kFramesAMinute; ++frame) {
        const Millis at(frame * 1000 / 30);
        proof.steps.push_back({.at = at});
        for (unsigned rival = 2; rival < 2 + kRivals; ++rival) {
            const double x = 100.0 + frame * 7.25;
            if (frame % kFramesPerPosition == 0)
                proof.heard.push_back(kPosition.heard(rival, x, 373.5, 7.125, 0.25));
            else if (frame % kFramesPerJump == 0)
                proof.heard.push_back(kJump.heard(rival, x, 373.5));
            else
                continue;
            proof.steps.push_back({.at = at, .act = RaceAct::Rival});
        }
    }
    return proof.text();
}

void RaceProofReplay(benchmark::State& state) {
    const std::string text = aMinuteOfRace();
    const RaceStart start = aRound();
    for (auto _ : state) {
        const std::optional<RaceProof> proof = RaceProof::read(text);
        benchmark::DoNotOptimize(replay(*proof, start));
    }
    state.counters["proof_chars"] = static_cast<double>(text.size());
    // Proofs of a minute's round that one core replays in a second.
    state.counters["minute_proofs_per_second"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
}
BENCHMARK(RaceProofReplay)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pomvale::sim
