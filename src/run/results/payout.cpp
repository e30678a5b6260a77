/*
 * Settles a finished run against the player's account: works out the pay, stores new records,
 * counts the round and adds the XP. The account must have stats, so a guest's must not come here.
 */
#include "run/results/payout.h"

#include "platform/core/calendar.h"
#include "rules/sim/solo/run.h"
#include "shell/account/player.h"

namespace pomvale::run {
namespace {

constexpr int kAddictedRounds = 1000;

}  // namespace

Payout payOut(shell::Player& player, const sim::Run& run) {
    shell::AccountRecord& account = player.account;
    shell::Stats& stats = account.stats.value();
    // Has to come before the records are stored below, since it measures the run against the old
    // bests.
    const sim::RunPay earned = sim::runPay(run, stats.run.highscore, stats.run.combo_highscore);
    Payout paid{.olxp = stats.xp,
                .addxp = earned.xp,
                .addcoins = earned.coins,
                .newHighscore = earned.newHighscore,
                .newCombo = earned.newCombo};

    if (paid.newHighscore) account.newHighscore(run.score, run.jumps);
    if (paid.newCombo) {
        stats.run.combo_highscore = run.feats.boxjump_highscore;
        stats.run.cs_ts = timestampToDate(account.getUnixTimestamp());
        account.save();
    }
    ++stats.run.rounds;

    // The run is settled, so any later award has to pay its own XP.
    player.progress.ingame = false;
    player.progress.addXP(paid.addxp);
    // The round was counted above, so round 1001 is the first to pass, and each later one asks
    // again.
    if (stats.run.rounds > kAddictedRounds) player.progress.addAchievement("addicted");
    return paid;
}

}  // namespace pomvale::run
