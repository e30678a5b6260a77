#pragma once

#include <cstdint>
#include <map>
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

/// A careful player's first life, which scores `score`: where a life ends, it is played again from the start with a
/// jump or a slide a little before, until one gets past. Empty when none is found.
inline std::optional<PlayedRun> carefulRun(const ProofStart& start, std::uint64_t seed, int score) {
    using namespace std::chrono_literals;
    constexpr int kJumpHeld = 9, kSlideHeld = 15, kLookBack = 40, kMostTries = 3000;
    std::map<int, Control> presses;
    // Plays from the start with `presses`: the frame at which the life ended, or none once it has scored enough.
    const auto play = [&](PlayedRun& played) -> std::optional<int> {
        played.take(Act::Stand);
        played.now += 3000ms;
        played.take(Act::Go);
        for (int frame = 0; frame < 20'000; ++frame) {
            played.now += frame % 3 == 2 ? 34ms : 33ms;
            played.take(Act::Frame);
            if (played.run.player.dead) return frame;
            if (played.run.score >= score) return std::nullopt;
            for (const auto& [at, control] : presses) {
                const int held = control == Control::Jump ? kJumpHeld : kSlideHeld;
                if (at == frame) played.take(Act::KeyDown, static_cast<std::uint32_t>(control));
                if (at + held == frame) played.take(Act::KeyUp, static_cast<std::uint32_t>(control));
            }
        }
        return 0;
    };
    PlayedRun first(start, seed);
    std::optional<int> ended = play(first);
    if (!ended) return first;
    for (int tries = 0; tries < kMostTries && ended;) {
        const int death = *ended;
        bool passed = false;
        for (int back = 1; back <= kLookBack && !passed && tries < kMostTries; ++back) {
            for (const Control control : {Control::Jump, Control::Slide}) {
                if (presses.contains(death - back)) break;
                presses[death - back] = control;
                PlayedRun attempt(start, seed);
                ++tries;
                const std::optional<int> next = play(attempt);
                if (!next) return attempt;
                if (*next > death) {
                    ended = next;
                    passed = true;
                    break;
                }
                presses.erase(death - back);
            }
        }
        if (!passed) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace pomvale::sim
