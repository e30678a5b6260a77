/*
 * Plays the single-player run from the menu to its results and compares what the game shows with
 * what the server records. The runner is often placed by hand in front of a box, so the score the
 * game counts and the coins the server's replay proves can differ. Further tests step frame by
 * frame through the countdown, payments and popups, or check chips, guests and touch input. The
 * helpers work on the seat last given to enter().
 */
#include "run/classic_run.h"

#include <fmt/core.h>
#include "play/playground.h"

#include "rules/sim/solo/proof.h"
#include "run/results/chips.h"

namespace pomvale::test {
namespace {

class ClassicRun : public Playground {
protected:
    Seat& enter(Seat& player) {
        // This must be set before body(), run() or the death helpers are used, since they all look
        // at the seat stored here.
        seat = &player;
        player.click("singleplayer_btn");
        player.frames(15);
        player.click("sp_select.classic_btn");
        return player;
    }
    Seat& enterAsGuest(const std::string& variant = "PC") {
        return enter(start([&](app::GameSetup& setup) {
            setup.page.values = {{"guest", "1"}};
            setup.settings.variant = variant;
        }));
    }

    run::body_832& body() const { return dynamic_cast<run::body_832&>(seat->get("body")); }
    const sim::Run& run() const { return body().run(); }
    Json record() { return backend.dump("ann")["record"]; }
    int coins() { return backend.dump("ann")["coins"].integer(); }

    void playUntilResults() {
        for (int i = 0; i < 2000 && !seat->shows("youfail_mc"); ++i) seat->frames(1);
    }
    /// Puts the runner in front of a box at about this score, and plays until the results open.
    void dieAt(int score) {
        // The list is emptied before the box is added, so the box 50 units ahead is what the
        // runner hits. For score 300 the camera stands at -3000 and the runner at 3097.
        body().apply([&](sim::Run& run) {
            run.standing = false;
            run.camera.x = -10.0 * score;
            run.player.pos.x = 10.0 * score + 97;
            run.prop_list.clear();
            run.prop_list.add(sim::PropKind::Box, {run.player.pos.x + 50, 373});
        });
        playUntilResults();
    }

    Seat* seat = nullptr;
};

TEST_F(ClassicRun, FromLoginThroughADeathToTheXpAndCoinsOnTheServer) {
    Seat& ann = enter(join("ann"));
    const int coinsBefore = coins();
    EXPECT_EQ(ann.root().frame(), shell::Frame::kRun);
    playUntilResults();
    ann.frames(200);

    // A runner who does nothing dies young, and the XP of the award for that is paid with the run.
    ASSERT_LT(run().score, 200);
    const shell::Achievement& noob = *shell::findAchievement("noob");
    // A point of XP is paid for 50 of score, rounded to the nearest: a score of 130 gives 155 / 50
    // = 3. The award's own XP comes on top.
    EXPECT_EQ(record()["xp"].integer(), (run().score + 25) / 50 + noob.xp);
    EXPECT_EQ(record()["highscore"].integer(), run().score);
    EXPECT_EQ(record()["progress_stats"].at(0).integer(), run().score);
    EXPECT_EQ(coins(), coinsBefore + noob.coins + run().collected_coins);
    EXPECT_EQ(ann.text("youfail_mc.disp.xp_mc.xp_txt"), std::to_string(record()["xp"].integer()));

    ann.click("youfail_mc.disp.back_btn");
    EXPECT_EQ(ann.root().frame(), shell::Frame::kMenu);
    EXPECT_FALSE(ann.root().progress.ingame);
}

TEST_F(ClassicRun, TheResultsPayXpAndCoinsAtTheirFramesAndOnlyThenTakeARetry) {
    Seat& ann = enter(join("ann"));
    const int coinsBefore = coins();
    // A run changed by hand is not what the server replays from its proof, and it pays what the replay earned.
    body().apply([](sim::Run& run) { run.collected_coins = 2; });
    dieAt(1100);
    const auto& ticket = ann.root().screen<run::ClassicRun>()->ticket();
    ASSERT_TRUE(ticket);
    // The run is booked on the 40th frame of the results, so after 39 the server must still know
    // nothing of it.
    ann.frames(39);
    EXPECT_EQ(record()["rounds"].integer(), 0);
    ann.frames(1);
    EXPECT_EQ(record()["rounds"].integer(), 1);
    // From a score of about 1100: (1100 + 25) / 50 = 22 in whole numbers.
    EXPECT_EQ(record()["xp"].integer(), 22);

    // Space is pressed before the coins are paid and must be ignored. Were it taken as a retry,
    // the payment a few frames later would be lost.
    ann.tap(Key::Space);
    ann.frames(22);
    EXPECT_EQ(coins(), coinsBefore);
    ann.frames(1);
    // Repeats the server's calculation from the same proof and seed, so the expected payment is
    // derived and not assumed. With no proven round it is 0.
    const sim::Replay replayed = sim::replay(body().proof(), ticket->seed);
    const int paid = replayed.rounds.empty() ? 0 : replayed.rounds.back().coins;
    EXPECT_LT(paid, 4);
    EXPECT_EQ(coins(), coinsBefore + paid);
    // The results show what the server paid, not what the game counted.
    if (paid > 0) {
        EXPECT_EQ(ann.text("youfail_mc.disp.plus_coins.txt"), fmt::format("+{} Coins", paid));
    } else {
        EXPECT_FALSE(ann.shows("youfail_mc.disp.plus_coins"));
        EXPECT_TRUE(ann.sees("No coins: this run could not be checked."));
    }

    ann.click("youfail_mc.disp.post_btn");
    ann.frames(30);
    EXPECT_EQ(ann.get("youfail_mc.disp.post_overlay").currentFrame(), 2);

    // Now that the payments are through, the same key starts the next run.
    ann.tap(Key::Space);
    EXPECT_FALSE(ann.shows("youfail_mc") || run().player.dead);
    dieAt(300);
    ann.frames(70);
    // The game remembers 1100 from before, so 300 is no record for it, although the server proved
    // less.
    EXPECT_FALSE(ann.shows("youfail_mc.disp.newhighscore_mc"));
    // The game keeps its own best; the boards show no more than the proven runs.
    const auto best = static_cast<std::int64_t>(ann.root().account.stats->run.highscore);
    EXPECT_GE(best, 1100);
    EXPECT_TRUE(ann.sees("Best: " + std::to_string(best)));
    EXPECT_LT(record()["highscore"].integer(), best);
}

TEST_F(ClassicRun, NoPopupHidesTheRun) {
    backend.set("ann", "xp", 706);
    Seat& ann = enter(join("ann"));
    ann.frames(25);
    EXPECT_FALSE(ann.shows("login_popup"));

    // This death earns both an award and a new level, so two popups compete for the results, and
    // they must come one after the other.
    dieAt(100);
    ann.frames(70);
    EXPECT_TRUE(ann.shows("a_mc"));
    EXPECT_FALSE(ann.shows("clvlup")) << "the new level waits for the award to leave";
    ann.frames(150);
    EXPECT_TRUE(ann.shows("clvlup"));
    // Space leaves the results and takes the popup along, so it does not cover the new run. At the
    // next results it is shown again.
    ann.tap(Key::Space);
    ann.frames(1);
    EXPECT_FALSE(ann.shows("clvlup"));
    dieAt(300);
    ann.frames(70);
    EXPECT_TRUE(ann.shows("clvlup"));
}

TEST_F(ClassicRun, TheCountdownReleasesTheRunnerAndKeysShowInTheNextFrame) {
    backend.give("ann", "powerboost");
    Seat& ann = enter(join("ann"));
    // The countdown ends between the 92nd and the 94th frame. The body's position turns negative
    // as soon as the runner moves.
    ann.frames(92);
    EXPECT_TRUE(run().standing);
    ann.frames(2);
    EXPECT_LT(body().x, 0);

    // A P typed into a text field must not pause the game. If it did, the jump below would not
    // show in the next frame.
    ann.game().stage.keyDown.emit({.key = keyOf('P'), .typing = true});
    ann.keyDown(Key::Up);
    ann.frames(1);
    EXPECT_EQ(ann.get("body.player.anims").currentFrame(), 3);
    EXPECT_EQ(ann.get("body.player.hitbox").currentFrame(), 3);
    EXPECT_EQ(ann.root().sounds.timesPlayed("jumpsound"_sound), 1);

    EXPECT_TRUE(ann.shows("pb_sym") && !ann.shows("sw_sym"));
    ann.tap(keyOf('B'));
    EXPECT_FALSE(ann.shows("pb_sym"));

    const std::string score = ann.text("score_txt");
    // The same key outside a field does pause, and the score then stands still over ten frames.
    ann.tap(keyOf('P'));
    ann.frames(10);
    EXPECT_TRUE(ann.shows("paused_screen"));
    EXPECT_EQ(ann.text("score_txt"), score);
}

TEST_F(ClassicRun, AChipRevivesOnceARunAndAForgedCountIsWorthNothing) {
    backend.set("ann", "scchips", 99);
    backend.set("ann", "sccs", "forged");
    Seat& ann = enter(join("ann"));
    // The stored count of 99 does not go with its check value, so it is read as 0. The two chips
    // collected next are therefore the whole supply.
    EXPECT_EQ(run::get2ndChanceNum(ann.root().account), 0);
    body().apply([](sim::Run& run) { run.events.assign(2, sim::event::ChipCollected{}); });
    dieAt(300);
    ann.frames(80);
    EXPECT_EQ(ann.text("youfail_mc.disp.scdisp.left_txt"), "2 left");

    ann.click("youfail_mc.disp.scdisp.use_btn");
    // Space during the revival must not start a new run. That the score still lies above 300 shows
    // the old one went on.
    ann.tap(Key::Space);
    ann.frames(25);
    EXPECT_FALSE(run().player.dead);
    EXPECT_GT(run().score, 300);
    // One of the two chips is used and the server holds the other, yet the second death in this
    // run offers no further revival.
    EXPECT_EQ(record()["scchips"].integer(), 1);

    dieAt(400);
    ann.frames(80);
    EXPECT_FALSE(ann.shows("youfail_mc.disp.scdisp"));
}

TEST_F(ClassicRun, AGuestIsPaidNothingAndGetsThreeRuns) {
    Seat& guest = enterAsGuest();
    for (int round = 1; round <= 3; ++round) {
        dieAt(600);
        guest.frames(70);
        EXPECT_TRUE(guest.sees(" Login to earn XP"));
        EXPECT_FALSE(guest.shows("youfail_mc.disp.plus_coins") || guest.shows("youfail_mc.disp.post_btn"));
        guest.click("youfail_mc.disp.retry_btn");
        // The first two retries bring a living runner. After the third run the retry is refused,
        // and the runner stays dead.
        EXPECT_EQ(run().player.dead, round == 3);
    }
}

TEST_F(ClassicRun, TouchesHoldTheJumpAndTheSlideUntilTheyEnd) {
    Seat& guest = enterAsGuest("mobile");
    Stage& stage = guest.game().stage;
    // Past the countdown, so that touches reach a runner who is already moving.
    guest.frames(95);
    stage.feedPress(guest.centreOf("slide_btn"), true);
    EXPECT_TRUE(run().player.is_crouching);
    // The finger lifts far from the button where it went down. The slide must end all the same,
    // and the release must not count as a jump.
    stage.feedRelease({300, 200}, true);
    EXPECT_FALSE(run().player.is_crouching || run().player.do_jumping);

    stage.feedPress({300, 200}, true);
    EXPECT_TRUE(run().player.do_jumping);
    stage.feedRelease({300, 200}, true);
    EXPECT_FALSE(run().player.do_jumping);
}

}  // namespace
}  // namespace pomvale::test
