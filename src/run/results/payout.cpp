#include "run/results/payout.h"

#include "platform/core/calendar.h"
#include "run/sim/solo/loop.h"
#include "run/sim/solo/run.h"
#include "shell/account/player.h"

namespace pomvale::run {
namespace {

constexpr int kAddictedRounds = 1000;

}  // namespace

Payout payOut(shell::Player& player, const sim::Run& run) {
    shell::AccountRecord& account = player.account;
    shell::Stats& stats = account.stats.value();
    Payout paid{.olxp = stats.xp,
                .newHighscore = run.score > stats.run.highscore,
                .newCombo = run.feats.boxjump_highscore > stats.run.combo_highscore};

    if (paid.newHighscore) account.newHighscore(run.score, run.jumps);
    if (paid.newCombo) {
        stats.run.combo_highscore = run.feats.boxjump_highscore;
        stats.run.cs_ts = timestampToDate(account.getUnixTimestamp());
        account.save();
    }
    paid.addxp = sim::earnedXp(run);
    paid.addcoins = run.score / kScorePerCoin + run.collected_coins;
    ++stats.run.rounds;

    // The run is settled, so any later award has to pay its own XP.
    player.progress.ingame = false;
    player.progress.addXP(paid.addxp);
    if (stats.run.rounds > kAddictedRounds) player.progress.addAchievement("addicted");
    return paid;
}

}  // namespace pomvale::run
