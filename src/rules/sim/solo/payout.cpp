/*
 * Adds up a run's pay: a score of 1240 gives 1240 / 500 = 2 whole coins plus those collected, and
 * equalling a record sets no new one.
 */
#include "rules/sim/solo/payout.h"

#include "rules/sim/solo/loop.h"
#include "rules/sim/solo/run.h"

namespace pomvale::sim {

RunPay runPay(const Run& run, double highscore, double comboHighscore) {
    return {.xp = earnedXp(run),
            .coins = run.score / kScorePerCoin + run.collected_coins,
            .newHighscore = run.score > highscore,
            .newCombo = run.feats.boxjump_highscore > comboHighscore,
            .score = run.score,
            .combo = run.feats.boxjump_highscore};
}

}  // namespace pomvale::sim
