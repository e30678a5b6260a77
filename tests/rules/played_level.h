#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "gtest/gtest.h"
#include "rules/sim/solo/abilities.h"
#include "rules/sim/solo/level_layout.h"
#include "rules/sim/solo/proof.h"

namespace pomvale::sim {

/// Runs of a player-made level with a retry between them, kept as a proof on a clock of their own: what an honest
/// game sends.
struct PlayedLevel {
    PlayedLevel(std::uint64_t seed, std::string_view level)
        : run({.level = true, .abilities = levelAbilitiesOf({})}, Random(seed), Millis{0}) {
        using namespace std::chrono_literals;
        proof.start.startArmed = false;
        buildLevel(run, level);
        run.events.clear();
        take(Act::Stand);
        now += 3000ms;
        take(Act::Go);
    }

    void take(Act act) {
        proof.steps.push_back({.at = now, .act = act});
        perform(run, proof.steps.back());
        for (const Event& event : std::exchange(run.events, {})) {
            if (std::holds_alternative<event::LevelWon>(event)) ends.push_back(true);
            if (std::holds_alternative<event::ResultsDue>(event)) ends.push_back(false);
        }
    }
    /// Runs until the run is won or lost, never jumping.
    void finish() {
        using namespace std::chrono_literals;
        const std::size_t ended = ends.size();
        for (int frame = 0; frame < 2000 && ends.size() == ended; ++frame) {
            now += 33ms;
            take(Act::Frame);
        }
        ASSERT_GT(ends.size(), ended);
    }
    void retry() {
        using namespace std::chrono_literals;
        now += 600ms;
        take(Act::Retry);
    }

    Proof proof;
    Run run;
    Millis now{0};
    /// How each run ended: true for a win.
    std::vector<bool> ends;
};

}  // namespace pomvale::sim
