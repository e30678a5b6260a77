#pragma once

namespace pomvale::sim {

struct Run;

inline constexpr int kScorePerCoin = 500;

/// What a finished run earns, measured against the player's records before it. The game shows it and the server,
/// which replays the run, pays it.
struct RunPay {
    int xp = 0;
    int coins = 0;
    bool newHighscore = false;
    bool newCombo = false;
    /// The records that it set: its score and best box-jump combo.
    int score = 0;
    int combo = 0;
};

RunPay runPay(const Run& run, double highscore, double comboHighscore);

}  // namespace pomvale::sim
