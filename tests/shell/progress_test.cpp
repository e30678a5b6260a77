#include <gmock/gmock.h>

#include "shell/headless.h"

namespace pomvale::shell {
namespace {

using ::testing::ElementsAre;

class ProgressTest : public ::testing::Test {
protected:
    Stats& stats() { return *game.player.account.stats; }

    test::TestBackend backend;
    Headless game{backend};
    Progress& progress = game.player.progress;
};

TEST_F(ProgressTest, OneGainRaisesUpToFourLevels) {
    progress.addXP(5000);  // A guest earns nothing.
    game.logIn();
    const struct {
        int level;
        double xp;
        int reached;
    } cases[] = {{1, 708, 1}, {1, 709, 2}, {2, 896, 2}, {1, 6000, 5}, {-7, 709, 2}, {27, 5959, 30}, {30, 9e9, 30}};
    for (const auto& [level, xp, reached] : cases) {
        stats().level = level;
        stats().xp = 0;
        progress.addXP(xp);
        backend.settle();
        EXPECT_EQ(backend.dump("ann")["record"]["level"].integer(), reached) << level << " with " << xp;
    }
    EXPECT_THAT(stats().achievements, ElementsAre("level_30"));
}

TEST_F(ProgressTest, ASalePaysAndResetsOnlyWhenTheCoinsCanBeSent) {
    game.logIn();
    // The server pays by its own count, which the operator sets here as play would have raised it.
    backend.set("ann", "xp", 6010);
    backend.set("ann", "prestige", 5);
    stats().xp = 6010;
    stats().prestige = 5;
    stats().level = 30;
    EXPECT_EQ(progress.sellXP(), 301);
    backend.settle();
    EXPECT_EQ(game.player.wallet.coins(), 301);
    EXPECT_EQ(stats().xp, 0);
    EXPECT_EQ(stats().prestige, 5);
    EXPECT_TRUE(progress.gotAchievement("sold"));

    stats().xp = 10000;
    backend.stop();
    backend.frames(1);
    EXPECT_EQ(progress.sellXP(), std::nullopt);
    EXPECT_EQ(stats().xp, 10000);
    EXPECT_THAT(game.alerts, ElementsAre("Game Core Not Conencted!"));
}

TEST_F(ProgressTest, AwardsComeInTurnAndARepeatedRequestHoldsNoneUp) {
    game.logIn();
    for (const char* id : {"noob", "winner", "winner", "noob", "nonsense", "loser"}) progress.addAchievement(id);
    backend.play(4600ms);
    EXPECT_THAT(stats().achievements, ElementsAre("noob"));
    backend.play(10s);
    EXPECT_THAT(stats().achievements, ElementsAre("noob", "winner", "loser"));
    EXPECT_EQ(stats().xp, 60);
    EXPECT_EQ(backend.dump("ann")["coins"].integer(), 12);
}

TEST_F(ProgressTest, DuringARunTheXpOfAnAwardGoesToTheRun) {
    game.logIn();
    double extra = 0;
    progress.extraXpEarned.connect(game.scope, [&](double xp) { extra += xp; });
    progress.ingame = true;
    progress.addAchievement("little_run");
    EXPECT_EQ(extra, 20);
    backend.play(4s);
    EXPECT_EQ(stats().xp, 0);
    EXPECT_EQ(game.player.wallet.coins(), 2);
}

TEST_F(ProgressTest, CopiesOfOneRareAndLifetimeTotalsEarnAwards) {
    game.logIn();
    backend.give("ann", game.player.itemcats.itemsOf("rares").front(), 3);
    game.player.wallet.refresh();
    backend.settle();
    game.player.account.totals = {.all_meters = 100'001, .all_jumps = 5000};
    progress.flushProgressStats();
    backend.play(10s);
    EXPECT_THAT(stats().achievements, ElementsAre("rareowner", "rarecollector", "marathon"));
    EXPECT_EQ(progress.percentOf("big_marathon"), 20);
    EXPECT_EQ(backend.dump("ann")["record"]["progress_stats"].at(0).integer(), 100'001);
}

}  // namespace
}  // namespace pomvale::shell
