/*
 * Plays the classic run screen through the stage, with keys, clicks and touches, and checks the
 * screen, the rules' state and the account on the test server. `enter` opens the screen, `dieAt`
 * brings a run to its results, and `backend.frames` lets both the screen and the server move on.
 * Several checks sit a few frames apart on purpose, because the results pay out in steps.
 */
#include "run/results/chips.h"
#include "run_fixture.h"

namespace pomvale::run {
namespace {

TEST_F(RunTest, TheCountdownReleasesTheRunnerAndKeysShowInTheNextFrame) {
    backend.give("ann", "powerboost");
    logIn();
    enter();
    // The countdown ends between frames 92 and 94; after it the body moves left as the runner gets
    // on.
    backend.frames(92);
    EXPECT_TRUE(run().standing);
    backend.frames(2);
    EXPECT_LT(body().x, 0);

    // A P that is typed as text must not pause, or the jump in the next frame would not happen.
    stage.keyDown.emit({.key = keyOf('P'), .typing = true});
    stage.feedKeyDown({Key::Up});
    backend.frames(1);
    EXPECT_EQ(run().player.pose, sim::Pose::Jump);
    EXPECT_EQ(mixer_.timesPlayed("jumpsound"_sound), 1);

    EXPECT_TRUE(node("pb_sym").visible && !node("sw_sym").visible);
    tap(keyOf('B'));
    EXPECT_FALSE(node("pb_sym").visible);

    const std::string score = text("score_txt");
    tap(keyOf('P'));
    backend.frames(10);
    EXPECT_TRUE(node("paused_screen").visible);
    EXPECT_EQ(text("score_txt"), score);
}

TEST_F(RunTest, ADeathIsPaidAtItsFramesAndStoredOnTheServer) {
    logIn();
    const int coins = backend.dump("ann")["coins"].integer();
    enter();
    body().apply([](sim::Run& run) { run.collected_coins = 2; });
    dieAt(1100);
    // The results are open but nothing is stored yet; the Space that follows gets the run recorded
    // within two frames.
    backend.frames(38);
    EXPECT_EQ(backend.dump("ann")["record"]["rounds"].integer(), 0);
    tap(Key::Space);
    backend.frames(2);

    const Json record = backend.dump("ann")["record"];
    EXPECT_EQ(record["rounds"].integer(), 1);
    EXPECT_EQ(record["xp"].integer(), 22);
    EXPECT_EQ(record["highscore"].integer(), run().score);
    // The record arrives first: the coins are still the old number here, and the 4 for this run
    // come later.
    EXPECT_EQ(backend.dump("ann")["coins"].integer(), coins);
    backend.frames(100);
    EXPECT_EQ(backend.dump("ann")["coins"].integer(), coins + 4);
    EXPECT_EQ(text("youfail_mc.disp.xp_mc.xp_txt"), "22");
    EXPECT_EQ(text("youfail_mc.disp.plus_coins.txt"), "+4 Coins");

    click("youfail_mc.disp.post_btn");
    tap(Key::Space);
    // The answer to the post comes after Space has closed the results, and must not bring them
    // back or kill the new run.
    posting(true);
    EXPECT_FALSE(node("youfail_mc").visible || run().player.dead);

    dieAt(100);
    backend.frames(70);
    EXPECT_EQ(backend.dump("ann")["record"]["xp"].integer(), 22 + 2 + 5) << "an award's XP is paid with the run";
    EXPECT_FALSE(node("youfail_mc.disp.newhighscore_mc").visible);
    click("youfail_mc.disp.back_btn");
    EXPECT_FALSE(screen || ingame);
    // Lets whatever the removed screen had scheduled come due.
    backend.frames(60);
}

TEST_F(RunTest, AChipRevivesOnceARunAndAForgedCountIsWorthNothing) {
    backend.set("ann", "scchips", 99);
    logIn();
    EXPECT_EQ(get2ndChanceNum(player_.account), 0);
    enter();
    // Two chips picked up in the run itself do count: "2 left" on the results, and 1 in the record
    // once one is used.
    body().apply([](sim::Run& run) { run.events.assign(2, sim::event::ChipCollected{}); });
    dieAt(300);
    backend.frames(80);
    EXPECT_EQ(text("youfail_mc.disp.scdisp.left_txt"), "2 left");

    click("youfail_mc.disp.scdisp.use_btn");
    tap(Key::Space);
    backend.frames(25);
    EXPECT_FALSE(run().player.dead);
    EXPECT_GT(run().score, 300);
    EXPECT_EQ(backend.dump("ann")["record"]["scchips"].integer(), 1);

    // One chip is left, yet the second death of the same run offers no revival.
    dieAt(400);
    backend.frames(80);
    EXPECT_FALSE(node("youfail_mc.disp.scdisp").visible);
}

TEST_F(RunTest, AGuestIsPaidNothingAndGetsThreeRuns) {
    enter();
    for (int round = 1; round <= 3; ++round) {
        dieAt(600);
        backend.frames(70);
        EXPECT_EQ(text("youfail_mc.disp.xptonextlvl_txt"), " Login to earn XP");
        EXPECT_FALSE(node("youfail_mc.disp.plus_coins").visible || node("youfail_mc.disp.post_btn").visible);
        click("youfail_mc.disp.retry_btn");
        // The first two retries start a new run; the third leaves the runner dead.
        EXPECT_EQ(run().player.dead, round == 3);
    }
}

TEST_F(RunTest, TouchesHoldTheJumpAndTheSlideUntilTheyEnd) {
    touch = true;
    enter();
    backend.frames(95);
    stage.feedPress(node("slide_btn").position(), true);
    EXPECT_TRUE(run().player.is_crouching);
    // The finger is lifted away from the button, and the slide must end all the same, without
    // turning into a jump.
    stage.feedRelease({300, 200}, true);
    EXPECT_FALSE(run().player.is_crouching || run().player.do_jumping);

    stage.feedPress({300, 200}, true);
    EXPECT_TRUE(run().player.do_jumping);
    stage.feedRelease({300, 200}, true);
    EXPECT_FALSE(run().player.do_jumping);
}

}  // namespace
}  // namespace pomvale::run
