/*
 * Settles a finished match for the player. mpGameOver shows the results, works out a Standing from
 * the player's place among the rows, and passes it to count and then to payWager or payBattle. The
 * sums hold only if the rows come best first.
 */
#include "multiplayer/match/game_over.h"

#include <algorithm>

#include "multiplayer/match/results_screen.h"
#include "multiplayer/match/wager.h"
#include "shell/game_root.h"

namespace pomvale::multiplayer {
namespace {

// A battle pays this for each rival left behind.
constexpr int kXpPerRival = protocol::match::kXpPerRivalBeaten;
constexpr int kCoinsPerRival = protocol::match::kCoinsPerRivalBeaten;

struct Standing {
    int racers;
    /// The rivals who came after the player.
    int beaten;
    int gamescore;

    // True for the first row alone. A single racer wins with 0 beaten.
    bool won() const { return beaten == racers - 1; }
    // With four racers the score has to be exactly 3 * kRounds.
    bool wonEveryRound() const { return gamescore == protocol::match::kRounds * (racers - 1); }
};

void count(shell::GameRoot& root, const Standing& standing) {
    ++(standing.won() ? root.account.stats->multiplayer.mp_won : root.account.stats->multiplayer.mp_lost);
    root.progress.addAchievement(standing.won() ? "winner" : "loser");
    if (standing.won() && standing.wonEveryRound()) root.progress.addAchievement("pwned");
}

void payBattle(shell::GameRoot& root, ResultsScreen& screen, const Standing& standing) {
    const int xp = standing.beaten * kXpPerRival, coins = standing.beaten * kCoinsPerRival;
    screen.showRewards(xp * root.progress.xpscale, coins);
    root.progress.addXP(xp);
    // Last place beats nobody, so the wallet gets no entry of 0 coins.
    if (coins > 0) root.wallet.addCoins(coins, "MP win");
}

void payWager(shell::GameRoot& root, ResultsScreen& screen, const Standing& standing, const Wager& wager) {
    // If no bet was taken, nothing is paid, though count has already recorded the match.
    if (!wager.taken()) return screen.showRewards(0, 0);
    // The pot includes the player's own bet: four racers at 50 coins make 200, of which 150 are
    // gain.
    const int pot = standing.racers * wager.bet();
    screen.showRewards(0, standing.won() ? pot : -wager.bet());
    if (standing.won()) {
        root.wallet.addCoins(pot, "MP wager win");
    } else {
        // The bet is gone already. This only notes the loss in the ledger.
        root.wallet.takeCoins(0, "MP wager fail");
    }
}

}  // namespace

void mpGameOver(shell::GameRoot& root, unsigned ownId, const std::vector<ResultRow>& rows, const Wager& wager) {
    auto& screen = root.show<ResultsScreen>(shell::Frame::kMatchOver, rows, ownId, wager.bet());
    const auto own = std::ranges::find(rows, ownId, &ResultRow::pid);
    // Without a row of their own the player still sees the results, but is neither counted nor
    // paid.
    if (own == rows.end()) return;

    // With four rows and the player in the second, end minus own is 3, and one less gives 2
    // beaten.
    const Standing standing{static_cast<int>(rows.size()), static_cast<int>(rows.end() - own) - 1, own->gamescore};
    count(root, standing);
    if (wager.bet() > 0) return payWager(root, screen, standing, wager);
    payBattle(root, screen, standing);
}

}  // namespace pomvale::multiplayer
