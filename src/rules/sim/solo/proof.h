#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/web/challenges.h"
#include "rules/sim/core/control.h"
#include "rules/sim/core/world.h"
#include "rules/sim/solo/payout.h"
#include "rules/sim/solo/run.h"

// The proof of a solo run: what it started from and everything that reached it, by the time since the run screen
// opened. The game keeps one while it plays; the server plays it again with the same rules and the seed that it gave,
// and pays what that replay earns, whatever the game claims.
namespace pomvale::sim {

/// One thing that reached the run from outside.
enum class Act : std::uint8_t {
    Frame,
    KeyDown,
    KeyRepeat,
    KeyUp,
    JumpPressed,
    JumpReleased,
    SlidePressed,
    SlideReleased,
    Special,
    /// The countdown begins, and the runner waits.
    Stand,
    /// The countdown is over.
    Go,
    /// A new run on the same screen; `arg` holds the power-ups it arms (`ownedBits`).
    Respawn,
    /// A second-chance chip brings the runner back.
    Revive,
    Pause,
    /// A daily challenge has been won and paid, and the run goes on as an ordinary one.
    EndDaily,
    /// Another player's troll box lands at (`x`, `y`), as the server relayed it.
    TrollBox,
    /// A player-made level starts again from its beginning.
    Retry,
};

struct Step {
    Millis at{};
    Act act = Act::Frame;
    /// The control of a key, or the power-ups of a respawn.
    std::uint32_t arg = 0;
    /// Where a troll box lands, in the run's world.
    std::int32_t x = 0;
    std::int32_t y = 0;

    bool operator==(const Step&) const = default;
};

/// What a proven run starts from. Each piece is the player's own: the server checks the items against its vault.
struct ProofStart {
    /// The worn shoes, hand item and back item.
    std::string shoes;
    std::string hands;
    std::string back;
    bool ninjakick = false;
    bool doge = false;
    bool startArmed = true;
    /// The power-ups of the first run (`ownedBits`).
    std::uint32_t owned = 0;
    /// The type of a daily challenge being played, or empty.
    std::string daily;

    bool operator==(const ProofStart&) const = default;
};

struct Proof {
    ProofStart start;
    std::vector<Step> steps;

    /// The time from the first step to the last: how long the run took to play.
    Millis lasted() const;
    /// A compact text of printable characters, for the wire.
    std::string text() const;
    /// Nothing for a text that is not a proof, or whose steps go back in time.
    static std::optional<Proof> read(std::string_view text);
};

std::uint32_t ownedBits(const PowerUps& owned);
PowerUps ownedOf(std::uint32_t bits);
/// The setup of a run with these abilities and items, as the game and the server both make it.
RunSetup setupOf(const ProofStart& start);

/// Takes one step on the run: tells it the time, then acts.
void perform(Run& run, const Step& step);

/// What each finished round of a replayed proof earned, in order. A daily challenge's goal counts once it is reached.
struct Replay {
    std::vector<RunPay> rounds;
    bool dailyReached = false;
    /// Second-chance chips picked up, and spent on revives.
    int chipsFound = 0;
    int chipsSpent = 0;
    /// The fewest chips that the player must have held when the run began for every revive to have had one.
    int chipsNeeded = 0;
};

/// Plays the proof again from `seed`. Records are measured against `highscore` and `comboHighscore`.
Replay replay(const Proof& proof, std::uint64_t seed, double highscore = 0, double comboHighscore = 0);

/// How a received coin challenge's round stands at the end of a proof: its runner beat the target, died short of it,
/// or neither yet. Only the first life is the challenge's.
enum class ChallengeEnd { Undecided, Beaten, FellShort };

/// How each run of a player-made level ended, in order: true for a win, false for a fall.
using LevelEnds = std::vector<bool>;

/// Plays the proof of runs of the level `levelText` again from `seed`, in the level's setup.
LevelEnds replayLevel(const Proof& proof, std::uint64_t seed, std::string_view levelText);

/// Plays the proof again from `seed`, watching each frame that is not paused as the challenge's screen does.
ChallengeEnd replayChallenge(const Proof& proof, std::uint64_t seed, protocol::challenges::ChallengeType type,
                             double target);

}  // namespace pomvale::sim
