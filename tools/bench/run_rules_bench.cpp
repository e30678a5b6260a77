// The rules of the run alone, played by a dressed and armed runner who jumps and shoots blindly, dies and retries.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "rules/sim/solo/controls.h"
#include "rules/sim/solo/life_cycle.h"
#include "rules/sim/solo/loop.h"
#include "rules/sim/solo/run.h"

namespace pomvale::sim {
namespace {

// Each frame's input follows from the run's own frame count, and the random seed is fixed, so the
// play does not depend on how fast the machine is.
class BlindPlayer {
public:
    void playFrame() {
        // Game time at 30 frames a second, in whole milliseconds rounded down: frame 31 gives
        // 1033.
        advanceClock(run_, Millis(run_.frames * 1000 / 30));
        if (run_.frames % 11 == 0) keydown(run_, Control::Special);
        // Jump goes down at frame 70, for example, and up again at frame 82.
        if (run_.frames % 70 == 0) keydown(run_, Control::Jump);
        if (run_.frames % 70 == 12) keyup(run_, Control::Jump);
        run_.standing = false;
        loop(run_);

        // Read before the clear below, which would discard the event that tells of the end.
        const bool over = std::ranges::any_of(
            run_.events, [](const Event& event) { return std::holds_alternative<event::ResultsDue>(event); });
        run_.events.clear();
        if (over) respawn(run_);
    }

    int retries() const { return run_.cgame_plays; }

private:
    static RunSetup setup() {
        RunSetup setup{.abilities = abilitiesOf({"neonshoes", "goldenshotgun", "wings"})};
        setup.abilities.doge = setup.abilities.ninj_av = true;
        return setup;
    }

    Run run_{setup(), Random(1), Millis(0)};
};

void RunRules(benchmark::State& state) {
    BlindPlayer player;
    for (auto _ : state) player.playFrame();
    state.counters["frames_per_second"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
}
BENCHMARK(RunRules);

/// The heap in use after the first 10,000 frames, and after 100,000 more.
void RunRulesMemory(benchmark::State& state) {
    for (auto _ : state) {
        // Taken before the player exists, so both figures include what its construction allocates.
        const std::size_t before = mallinfo2().uordblks;
        BlindPlayer player;
        const auto heapAfter = [&](int frames) {
            for (int i = 0; i < frames; ++i) player.playFrame();
            return static_cast<double>(mallinfo2().uordblks - before);
        };
        const double early = heapAfter(10'000);
        // The same player goes on, so this is the heap after 110,000 frames in all; a figure well
        // above the early one means that memory grows with play.
        const double late = heapAfter(100'000);
        state.counters = {{"early_bytes", early}, {"late_bytes", late}, {"retries", player.retries()}};
    }
}
BENCHMARK(RunRulesMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pomvale::sim
