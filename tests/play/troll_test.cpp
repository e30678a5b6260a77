/*
 * Plays a whole trolling session with two seats: ann picks bob from a list, watches his run from a
 * log that reaches her with a delay, and drops a box in his way. The server carries the log, the
 * box and the chat between them. The fixture starts bob's run in an empty world, so that a test
 * decides what he meets. The tests then follow the ways a session can end: a hit, a miss, either
 * player leaving, a lost server or a time limit.
 */
#include "play/playground.h"
#include "run/engine.h"
#include "troll/view/troll_view.h"
#include "ui/button.h"

namespace pomvale::test {
namespace {

using shell::Frame;

/// Ann trolls bob, who is out on a run.
class Troll : public Playground {
protected:
    // Bob must be out on his run before a test begins, since the helpers read his body and world.
    // If the last check fails, the test body is not run.
    void SetUp() override {
        bob = &join("bob");
        ann = &join("ann");
        bob->click("singleplayer_btn");
        bob->frames(15);
        bob->click("sp_select.classic_btn");
        // An empty world ahead, so that nothing but the box is in his way.
        body().apply([](sim::Run& run) {
            run.prop_list.clear();
            run.spawner.propSpawnEnabled = false;
        });
        backend.play(4s);
        ASSERT_FALSE(run().standing);
    }

    // These look the node up on each call, so they stay right when a new screen or view replaces
    // it. A node of another type makes the cast throw.
    run::body_832& body() const { return dynamic_cast<run::body_832&>(bob->get("body")); }
    const sim::Run& run() const { return body().run(); }
    troll::trollcanvas_w& view() const { return dynamic_cast<troll::trollcanvas_w&>(ann->get("trollcanvas")); }

    /// Ann picks bob from the list, and the troll view opens.
    void watchBobFromTheList() {
        ann->click("troll_btn");
        backend.play(300ms);
        // A failed ASSERT leaves only this helper, not the test that called it. Ann is not offered
        // to herself, so bob is the only entry.
        ASSERT_EQ(ann->text("troll_w.p0.name_txt"), "bob");
        EXPECT_FALSE(ann->shows("troll_w.p1"));
        ann->click("troll_w.p0.connect_btn");
        // Long enough for the connection and for a first stretch of the delayed log to arrive.
        backend.play(1500ms);
    }

    /// Ann picks bob from the list and watches him until his log has come.
    void watchBob() {
        watchBobFromTheList();
        ASSERT_TRUE(ann->shows("trollcanvas"));
        EXPECT_FALSE(ann->shows("troll_w"));
        EXPECT_EQ(ann->text("trollcanvas.victim_disp.name_txt"), "bob");
        EXPECT_TRUE(ann->shows("trollcanvas.body.player"));
        EXPECT_FALSE(ann->shows("trollcanvas.waitingfornextround"));
    }

    /// Ann drops the box `ahead` of where her view shows bob, at the height `y` of the victim's world, and tells
    /// where in his world it went.
    double dropBox(double ahead, double y) {
        ann->click("trollcanvas.trollbox_btn");
        backend.play(200ms);
        // A click left of the permitted strip must be turned down without using up the box, so the
        // valid click after it still works.
        ann->click(Point{troll::trollcanvas_w::kPlaceFromX - 40, y});
        EXPECT_FALSE(view().troll_placed) << "too near the runner";
        // Taken before the click that places the box, because the view moves on while the backend
        // settles.
        const double at = view().world().player.pos.x + ahead;
        ann->click(Point{troll::trollcanvas_w::kRunnerViewX + ahead, y});
        EXPECT_TRUE(view().troll_placed);
        backend.settle();
        return at;
    }

    void playUntil(const std::function<bool()>& done, Millis limit = 20s) {
        // Gives up without a word when the limit is reached, so callers check the awaited state
        // again afterwards.
        for (Millis waited{0}; waited < limit && !done(); waited += 100ms) backend.play(100ms);
    }

    // Set anew for each test by SetUp; the fixture only points to the seats and does not delete
    // them.
    Seat* ann = nullptr;
    Seat* bob = nullptr;
};

TEST_F(Troll, ABoxInFrontOfTheRunnerKillsHimAndTheTwoChat) {
    watchBob();
    const double shownX = view().world().player.pos.x;
    // Half a second behind, the view shows him some 150 units short of where he is.
    EXPECT_GT(run().player.pos.x - shownX, 100);
    // Her view lags by about 150 units, so a box 440 ahead of the bob she sees stands some 290
    // ahead of the real one. The height 373 is that of the runner; 120 misses him.
    const double boxX = dropBox(440, 373);
    ASSERT_TRUE(run().ctrollbox);
    // The position may be off by a unit, because whole units are sent.
    EXPECT_NEAR(run().ctrollbox->pos.x, boxX, 1);
    EXPECT_TRUE(view().world().ctrollbox);

    playUntil([&] { return run().player.dead; });
    ASSERT_TRUE(run().player.dead);
    backend.play(2500ms);
    EXPECT_TRUE(bob->shows("trolledby_disp"));
    EXPECT_EQ(bob->text("trolledby_disp.trolledinfo.name_txt"), "ann");
    EXPECT_FALSE(bob->shows("youfail_mc")) << "the results wait for him to close it";
    ASSERT_TRUE(ann->shows("trollresult_w"));
    // Frame 1 tells of a hit and frame 2 of a miss.
    EXPECT_EQ(ann->get("trollresult_w.trollorfail").currentFrame(), 1);
    EXPECT_FALSE(ann->shows("trollcanvas"));
    EXPECT_GE(ann->root().sounds.timesPlayed("laugh"_sound), 1);
    EXPECT_GE(bob->root().sounds.timesPlayed("laugh"_sound), 1);

    ann->click("trollresult_w.chatinput_txt");
    ann->type("gotcha");
    ann->tap(Key::Enter);
    backend.play(100ms);
    EXPECT_EQ(bob->text("trolledby_disp.tmsg.msg_txt"), "gotcha");
    // The first line leaves the bubbles where they are drawn; the first answer puts them on rows of their own.
    const double ownRestY = ann->get("trollresult_w.mymsg").y;
    bob->click("trolledby_disp.chatinput_txt");
    bob->type("not fair");
    bob->tap(Key::Enter);
    backend.play(100ms);
    EXPECT_EQ(ann->text("trollresult_w.tmsg.msg_txt"), "not fair");
    EXPECT_NE(ann->get("trollresult_w.mymsg").y, ownRestY);
    EXPECT_LT(ann->get("trollresult_w.mymsg").y, ann->get("trollresult_w.tmsg").y);
    EXPECT_EQ(ann->text("trollresult_w.mymsg.msg_txt"), "gotcha");
    // The field was emptied by the first message, so this Enter has nothing to send.
    ann->tap(Key::Enter);
    backend.settle();
    EXPECT_EQ(bob->text("trolledby_disp.tmsg.msg_txt"), "gotcha") << "an empty field sends nothing";

    // He goes on to his results; she sees him leave.
    bob->click("trolledby_disp.trolledinfo.close_btn");
    backend.play(500ms);
    EXPECT_TRUE(bob->shows("youfail_mc"));
    EXPECT_TRUE(ann->shows("trollresult_w.disconnected"));
    // The panel itself says that he has left, so there is no message box as there is when he goes
    // while she is still watching.
    EXPECT_EQ(ann->takeAlert(), "");
    ann->click("trollresult_w.back_btn");
    EXPECT_FALSE(ann->shows("trollresult_w"));
    EXPECT_EQ(ann->root().frame(), Frame::kMenu);
}

TEST_F(Troll, ABoxThatMissesLeavesTheRunnerRunningAndTheTrollerTold) {
    watchBob();
    dropBox(440, 120);
    playUntil([&] { return ann->shows("trollresult_w"); });
    ASSERT_TRUE(ann->shows("trollresult_w"));
    EXPECT_EQ(ann->get("trollresult_w.trollorfail").currentFrame(), 2);
    // After a miss there is no one to chat with: the input is missing, and Enter must do nothing.
    EXPECT_FALSE(ann->shows("trollresult_w.chatinput_txt"));
    ann->tap(Key::Enter);
    ann->click("trollresult_w.back_btn");
    EXPECT_EQ(ann->root().frame(), Frame::kMenu);

    EXPECT_FALSE(run().player.dead);
    // Bob is not told about a box that missed him.
    EXPECT_FALSE(bob->shows("trolledby_disp"));
    // Bob is free to be trolled again.
    ann->click("troll_btn");
    backend.play(300ms);
    EXPECT_EQ(ann->text("troll_w.p0.name_txt"), "bob");
}

/// What stands ahead of a runner, as the x of every prop that the troller's world draws too.
std::vector<double> obstaclesAhead(const sim::World& world, double from) {
    std::vector<double> xs;
    for (const sim::Prop& prop : world.prop_list) {
        // Other kinds are left out because her world does not draw them; they would count as
        // missing when the two worlds are compared.
        const bool drawn = prop.is(sim::PropKind::Box) || prop.is(sim::PropKind::Glass) ||
                           prop.is(sim::PropKind::Saw) || prop.is(sim::PropKind::Booster);
        if (drawn && prop.pos.x > from) xs.push_back(prop.pos.x);
    }
    std::ranges::sort(xs);
    return xs;
}

TEST_F(Troll, AfterADeathTheNextRunIsWatchedWithItsObstaclesAndADeathShortOfTheBoxIsAMiss) {
    watchBob();
    // A box at running height 60 units ahead ends his run almost at once, without any part played
    // by ann.
    body().apply([](sim::Run& run) { run.prop_list.add(sim::PropKind::Box, {run.player.pos.x + 60, 373}); });
    playUntil([&] { return bob->shows("youfail_mc"); });
    // Her view needs this time to get to his death before it can show the waiting sign.
    backend.play(1500ms);
    EXPECT_TRUE(ann->shows("trollcanvas.waitingfornextround"));

    // Run again, in a world laid out as usual.
    body().apply([](sim::Run& run) { run.spawner.propSpawnEnabled = true; });
    bob->frames(80);
    bob->tap(Key::Space);
    bob->frames(1);
    ASSERT_FALSE(run().player.dead);
    // Noted right after the restart, so the list holds what the new run began with.
    const std::vector<double> laidOut = obstaclesAhead(run(), run().player.pos.x);
    ASSERT_FALSE(laidOut.empty());
    backend.play(1s);
    EXPECT_FALSE(ann->shows("trollcanvas.waitingfornextround"));
    const std::vector<double> seen = obstaclesAhead(view().world(), view().world().player.pos.x);
    for (const double x : laidOut) {
        // Obstacles he has already passed are skipped. Her view is behind his, so whatever is
        // still ahead of him must be ahead in hers as well.
        if (x > run().player.pos.x) {
            EXPECT_THAT(seen, testing::Contains(x)) << "the obstacle at " << x;
        }
    }

    // The box goes far ahead; he dies on his own before he gets there.
    dropBox(700, 120);
    // With the other props gone, only this box can kill him, long before he has covered the way to
    // hers.
    body().apply([](sim::Run& run) {
        run.spawner.propSpawnEnabled = false;
        run.prop_list.clear();
        run.prop_list.add(sim::PropKind::Box, {run.player.pos.x + 60, 373});
    });
    playUntil([&] { return ann->shows("trollresult_w"); }, 10s);
    ASSERT_TRUE(ann->shows("trollresult_w"));
    EXPECT_EQ(ann->get("trollresult_w.trollorfail").currentFrame(), 2);
    EXPECT_TRUE(run().player.dead);
    EXPECT_TRUE(bob->shows("youfail_mc"));
}

TEST_F(Troll, ATrollerWhoComesInMidRunSeesWhatWasLaidOutBefore) {
    body().apply([](sim::Run& run) { run.spawner.propSpawnEnabled = true; });
    std::vector<double> laidOut;
    // Stops at the first frame with something ahead, so these obstacles are there before ann
    // connects and cannot come to her as new ones.
    for (int frame = 0; frame < 90 && laidOut.empty(); ++frame) {
        bob->frames(1);
        laidOut = obstaclesAhead(run(), run().player.pos.x);
    }
    ASSERT_FALSE(laidOut.empty());
    watchBob();
    // A dead runner would make the comparison below meaningless.
    ASSERT_FALSE(run().player.dead);
    const std::vector<double> seen = obstaclesAhead(view().world(), view().world().player.pos.x);
    for (const double x : laidOut) {
        if (x > run().player.pos.x) {
            // The log carries whole units.
            EXPECT_THAT(seen, testing::Contains(testing::DoubleNear(x, 1)))
                << "the obstacle at " << x << " was there before the troller";
        }
    }
}

TEST_F(Troll, ABoxThatLandsAfterTheRunnerDiedIsAMiss) {
    watchBob();
    body().apply([](sim::Run& run) { run.prop_list.add(sim::PropKind::Box, {run.player.pos.x + 60, 373}); });
    playUntil([&] { return run().player.dead; });
    // Half a second behind, her view still shows him running.
    ASSERT_TRUE(ann->shows("trollcanvas.body.player"));
    // Her client still accepts the drop, since in her view he is alive. His side has to settle it:
    // the box comes too late to count as a kill.
    dropBox(440, 373);
    playUntil([&] { return ann->shows("trollresult_w"); }, 10s);
    ASSERT_TRUE(ann->shows("trollresult_w"));
    EXPECT_EQ(ann->get("trollresult_w.trollorfail").currentFrame(), 2);
    EXPECT_FALSE(bob->shows("trolledby_disp"));
    EXPECT_TRUE(bob->shows("youfail_mc"));
}

TEST_F(Troll, EitherSideLeavingLeavesAWorkingMenu) {
    // The troller closes the view: bob runs on, and can be trolled again.
    watchBob();
    // Leaving by choice raises no message for her, and must leave bob listed so that the second
    // watch can start.
    ann->click("trollcanvas.close_btn");
    backend.play(500ms);
    EXPECT_FALSE(ann->shows("trollcanvas"));
    EXPECT_EQ(ann->takeAlert(), "");
    watchBob();

    // Bob dies on his own and goes back to the menu.
    body().apply([](sim::Run& run) { run.prop_list.add(sim::PropKind::Box, {run.player.pos.x + 60, 373}); });
    playUntil([&] { return bob->shows("youfail_mc"); });
    // The results need time to come up before their back button can be clicked.
    backend.play(8s);
    bob->click("youfail_mc.disp.back_btn");
    backend.play(500ms);
    EXPECT_EQ(bob->root().frame(), Frame::kMenu);
    EXPECT_EQ(ann->takeAlert(), "Victim disconnected!");
    EXPECT_FALSE(ann->shows("trollcanvas"));
    // Opening another window shows that the menu takes clicks again after the view was closed for
    // her.
    ann->click("singleplayer_btn");
    EXPECT_TRUE(ann->shows("sp_select"));
}

TEST_F(Troll, ATrollerWhoLeavesAfterTheDropLeavesNoVictimWaiting) {
    watchBob();
    dropBox(440, 373);
    // The box is already in his world and still kills him. With no troller left to show, he must
    // go straight to his results instead of waiting for her.
    ann->click("trollcanvas.close_btn");
    playUntil([&] { return bob->shows("youfail_mc"); }, 30s);
    EXPECT_TRUE(run().player.dead);
    EXPECT_TRUE(bob->shows("youfail_mc"));
    EXPECT_FALSE(bob->shows("trolledby_disp"));
}

TEST_F(Troll, WhenTheServerStopsBothPlayOn) {
    watchBob();
    backend.stop();
    backend.play(1s);
    EXPECT_FALSE(ann->shows("trollcanvas"));
    EXPECT_EQ(ann->takeAlert(), "Victim disconnected!");
    EXPECT_EQ(ann->root().frame(), Frame::kMenu);
    ann->click("singleplayer_btn");
    EXPECT_TRUE(ann->shows("sp_select"));
    // Bob's run has to let go of the lost connection and carry on by itself; the box below shows
    // that he can still die and get his results.
    EXPECT_FALSE(run().trollConnected);
    body().apply([](sim::Run& run) { run.prop_list.add(sim::PropKind::Box, {run.player.pos.x + 60, 373}); });
    playUntil([&] { return bob->shows("youfail_mc"); });
    EXPECT_TRUE(bob->shows("youfail_mc"));
}

TEST_F(Troll, TheEditorIsNotWatched) {
    bob->root().features.levels.openLevelEditor();
    bob->frames(5);
    // A view that the troller has closed times nothing out.
    watchBobFromTheList();
    // From the connection to the last check 1.5 + 5 + 6 = 12.5 seconds pass, as long as in the
    // second half, where the time does run out. No message here means that closing the view ended
    // the wait.
    backend.play(5s);
    ann->click("trollcanvas.close_btn");
    backend.play(6s);
    EXPECT_EQ(ann->takeAlert(), "");

    watchBobFromTheList();
    EXPECT_TRUE(ann->shows("trollcanvas.waitingfornextround"));
    backend.play(11s);
    EXPECT_EQ(ann->takeAlert(), "Victim timed out!");
    EXPECT_FALSE(ann->shows("trollcanvas"));
    // His game must not go on writing a log once the one who was to read it has given up.
    EXPECT_FALSE(run().log.mp_logging);
}

TEST_F(Troll, TheListShowsTheFirstFourLatestFirst) {
    for (const char* name : {"cat", "dan", "eve", "fay"}) join(name);
    ann->click("troll_btn");
    backend.play(300ms);
    std::vector<std::string> listed;
    for (const char* slot : {"p0", "p1", "p2", "p3"})
        listed.push_back(ann->text(std::string("troll_w.") + slot + ".name_txt"));
    // Five others are online but the list has four places. Bob joined before these four and is the
    // one left out.
    EXPECT_THAT(listed, testing::ElementsAre("fay", "eve", "dan", "cat"));
    auto& refresh = dynamic_cast<ui::Pressable&>(ann->get("troll_w.refresh_btn"));
    // The button is held back just after a list was fetched and comes free within the next two
    // seconds.
    EXPECT_FALSE(refresh.enabled());
    backend.play(2s);
    EXPECT_TRUE(refresh.enabled());
    ann->click("troll_w.close_btn");
    EXPECT_FALSE(ann->shows("troll_w"));
}

TEST_F(Troll, TheTwoMinutesRunOut) {
    watchBob();
    EXPECT_EQ(ann->text("trollcanvas.victim_disp.time_txt"), "You have 1:59");
    EXPECT_EQ(ann->get("trollcanvas.victim_disp.timebar").currentFrame(), 3);
    // From 1:59, 25 seconds more leave 1:34, and the 95 after that use up the rest. The empty
    // world keeps bob alive, so nothing else ends the session first.
    backend.play(25s);
    EXPECT_EQ(ann->text("trollcanvas.victim_disp.time_txt"), "You have 1:34");
    backend.play(95s);
    EXPECT_EQ(ann->takeAlert(), "You ran out of time!");
    EXPECT_FALSE(ann->shows("trollcanvas"));
}

TEST_F(Troll, AVictimWhoseGameDiesIsMissedOnceTheServerNotices) {
    watchBob();
    // His game ends without saying goodbye, so ann learns of it only when the server notices. The
    // minute of play stays below her two-minute limit, which keeps the two messages apart.
    kill(*bob);
    backend.play(60s);
    EXPECT_FALSE(ann->shows("trollcanvas"));
    EXPECT_EQ(ann->takeAlert(), "Victim disconnected!");
}

}  // namespace
}  // namespace pomvale::test
