#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/message.h"
#include "rules/sim/core/control.h"
#include "rules/sim/race/race.h"

// The proof of one round of a race: every frame and key of the player's runner from the start of the round to its
// death, and every act of a rival that reached the run, as the room relayed it. The room plays it again from the seed
// that it gave, on the course that it chose, and ranks the round by what that replay scored.
namespace pomvale::sim {

enum class RaceAct : std::uint8_t {
    Frame,
    KeyDown,
    KeyUp,
    /// The next of the proof's rival reports reached the run.
    Rival,
    /// A rival left the match; `arg` is its id.
    Leave,
};

struct RaceStep {
    /// Since the round's start.
    Millis at{};
    RaceAct act = RaceAct::Frame;
    /// The control of a key, or the id of a rival.
    std::uint32_t arg = 0;

    bool operator==(const RaceStep&) const = default;
};

struct RaceProof {
    std::vector<RaceStep> steps;
    /// The rivals' reports that the run replayed, as the room sent them ("pubmsg" with the sender's id in front), in
    /// the order of the `Rival` steps.
    std::vector<protocol::Message> heard;

    /// The time from the round's start to the last step.
    Millis lasted() const;
    std::size_t frames() const;
    /// A text for the wire.
    std::string text() const;
    /// Nothing for a text that is not a proof: steps that go back in time, a rival step without its report.
    static std::optional<RaceProof> read(std::string_view text);
};

/// What the room knows of a round before it runs.
struct RaceStart {
    std::uint64_t seed = 0;
    std::vector<std::size_t> course;
    unsigned mp_id = 0;
    double x = 0;
    RaceGear gear;

    struct Rival {
        unsigned mp_id = 0;
        double x = 0;
        std::string shoes;
    };
    /// In the order of their spawning, without those who had left before the round.
    std::vector<Rival> rivals;
};

struct RaceReplay {
    int score = 0;
    bool died = false;
    /// What is left of the power-ups for the rounds that follow.
    RaceGear gear;
};

/// The round as the player's game ran it, from its start to the proof's last step.
RaceReplay replay(const RaceProof& proof, const RaceStart& start);

}  // namespace pomvale::sim
