#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "rules/sim/solo/payout.h"
#include "rules/sim/solo/proof.h"
#include "rules/sim/solo/run.h"

namespace pomvale::sim {

/// A player who jumps now and then and takes a retry after each death, kept as a proof while the run is played on a
/// clock of its own: what an honest game sends.
struct PlayedRun {
    PlayedRun(ProofStart start, std::uint64_t seed)
        : proof{.start = std::move(start)}, run(setupOf(proof.start), Random(seed), Millis{0}) {}

    void take(Act act, std::uint32_t arg = 0) { take({.at = now, .act = act, .arg = arg}); }
    void take(const Step& step) {
        proof.steps.push_back(step);
        perform(run, step);
        for (const Event& event : std::exchange(run.events, {})) {
            if (std::holds_alternative<event::ResultsDue>(event)) paid.push_back(runPay(run, 0, 0));
        }
    }

    /// Plays until `rounds` have ended in their results, or about ten minutes.
    void play(std::size_t rounds) {
        using namespace std::chrono_literals;
        if (proof.steps.empty()) {
            take(Act::Stand);
            now += 3000ms;
            take(Act::Go);
        }
        const std::size_t wanted = paid.size() + rounds;
        for (int frame = 0; paid.size() < wanted && frame < 20'000; ++frame) {
            now += frame % 3 == 2 ? 34ms : 33ms;
            take(Act::Frame);
            if (frame % 45 == 10) take(Act::KeyDown, static_cast<std::uint32_t>(Control::Jump));
            if (frame % 45 == 16) take(Act::KeyUp, static_cast<std::uint32_t>(Control::Jump));
            if (run.resultsPending || !run.player.dead || paid.size() == retried_) continue;
            retried_ = paid.size();
            if (revives > 0 && !run.used2ndChance) {
                --revives;
                take(Act::Revive);
            } else {
                take(Act::Respawn, ownedBits(run.setup.owned));
            }
        }
    }

    /// Plays the first life of a coin challenge: with `beyond`, jumping now and then until the score passes it;
    /// without, never jumping, until the runner dies.
    void playChallenge(std::optional<int> beyond) {
        using namespace std::chrono_literals;
        take(Act::Stand);
        now += 3000ms;
        take(Act::Go);
        const auto jump = static_cast<std::uint32_t>(Control::Jump);
        for (int frame = 0; frame < 20'000 && !run.player.dead && !(beyond && run.score > *beyond); ++frame) {
            now += 33ms;
            take(Act::Frame);
            if (beyond && frame % 45 == 10) take(Act::KeyDown, jump);
            if (beyond && frame % 45 == 16) take(Act::KeyUp, jump);
        }
    }

    Proof proof;
    Run run;
    Millis now{0};
    /// What each round earned, as the game counts it.
    std::vector<RunPay> paid;
    /// Second chances to take, each at the next death that may have one, in place of a retry.
    int revives = 0;

private:
    std::size_t retried_ = 0;
};

}  // namespace pomvale::sim
