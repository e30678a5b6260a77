/*
 * Plays the level editor, the level browser and the runs started from either, by clicking
 * on-screen paths of a seat and reading back its texts, the run behind the screen and the web
 * service's list. Requests and the game's clock move on when the backend settles or plays, so a
 * test lets one of these happen before it looks at an answer. The browser puts the newest level on
 * top: row e0 is the one published last, while ids count up from 1 in the order of publishing. The
 * helpers hand out references into the running game, which are best fetched anew after each step
 * that may start another run.
 */
#include <nlohmann/json.hpp>

#include "platform/io/pump.h"
#include "play/playground.h"
#include "protocol/web/levels.h"
#include "rules/sim/solo/level_text.h"
#include "run/engine.h"

namespace pomvale::test {
namespace {

using testing::MatchesRegex;

class Levels : public Playground {
protected:
    // Needs a seat that stands at the main menu, since the first click is on a button there. The
    // frames after each click give the next panel time to come in before anything on it is
    // clicked.
    static void choose(Seat& seat, const std::string& mode) {
        seat.click("singleplayer_btn");
        seat.frames(8);
        seat.click("sp_select." + mode + "_btn");
        seat.frames(4);
    }
    // The cast to a reference throws std::bad_cast when the body on screen is not a run, so a test
    // that is on the wrong screen ends there and does not read a wrong object.
    static const sim::Run& runOf(Seat& seat) { return dynamic_cast<run::body_832&>(seat.get("body")).run(); }
    // These are the props of the live level and no copy: what a tool places, deletes or a run
    // breaks shows here at once.
    static const std::vector<sim::LevelRow>& rows(Seat& seat) { return runOf(seat).level->dyn_props; }

    // Without points this is a mere press of the button, which is how the tools that act on the
    // whole level, test and save, are used. With points the tool stays chosen while each of them
    // is clicked.
    static void useTool(Seat& seat, const std::string& tool, std::initializer_list<Point> points = {}) {
        seat.click("editoroptions." + tool + "_btn");
        for (const Point point : points) seat.click(point);
    }
    // Goes frame by frame for 600 frames at most and stops at the first one that shows the path.
    // The assertion leaves this helper alone: after a miss the calling test runs on, with the
    // failure recorded.
    static void playUntil(Seat& seat, const std::string& path) {
        for (int frame = 0; frame < 600 && !seat.shows(path); ++frame) seat.frames(1);
        ASSERT_TRUE(seat.shows(path)) << path;
    }

    // The editor greets the player with its load dialog. Creating a level there gives an empty
    // one, so the tests can count props from zero.
    Seat& openEditor() {
        Seat& ann = join("ann");
        choose(ann, "editor");
        ann.click("editoroptions.loaddisp.createlevel_btn");
        return ann;
    }
    /// Publishes without the editor. The default level has a pane in the runner's way and a saw above it.
    void publish(Seat& seat, const std::string& name, const std::string& level = "feakdhdkclfiakbdkd") {
        seat.root().client.web.post(seat.root(), protocol::levels::kPublishPath,
                                    {{"levelname", name}, {"leveldata", level}, {"replaydata", "0123456789"}},
                                    [](const std::string& answer) { EXPECT_EQ(answer, "ok"); });
        // The answer is checked inside the callback, so the request has to be through before the
        // caller goes on to look for the level.
        backend.settle();
    }
    /// The level's entry as the web service lists it.
    nlohmann::json listed(Seat& seat, int id) {
        // The callback writes into this local through a reference, so the settling below must come
        // before the return. A list without the id makes at(0) throw.
        nlohmann::json level;
        seat.root().client.web.get(
            seat.root(), protocol::levels::kBrowsePath, {{"id", std::to_string(id)}},
            [&level](const std::string& answer) { level = nlohmann::json::parse(answer)["list"].at(0); });
        backend.settle();
        return level;
    }
    static void startLevel(Seat& seat, const std::string& row) {
        seat.click("browser." + row);
        seat.frames(2);
        seat.click("browser.levelinfo.replay_disp.start_btn");
    }
};

TEST_F(Levels, OnePlayerBuildsAndPublishesAnotherFindsPlaysAndVotes) {
    Seat& ann = openEditor();
    useTool(ann, "glass", {{420, 373}});
    useTool(ann, "saw", {{500, 93}, {500, 93}, {30, 415}});
    EXPECT_EQ(rows(ann).size(), 2u) << "a cell takes one prop, the ground none";
    EXPECT_FALSE(ann.shows("editoroptions.publishlevel"));

    useTool(ann, "test");
    playUntil(ann, "editoroptions.publishlevel");
    useTool(ann, "save");
    ann.click("editoroptions.publishlevel");
    EXPECT_FALSE(ann.shows("editoroptions.savedisp")) << "the dialog would lie over the open save slots";
    // Two characters, one short of the least that a name may have.
    ann.type("<b");
    ann.click("editoroptions.publishdisp.publish_btn");
    EXPECT_EQ(ann.takeAlert(), "Name must be atleast 3 characters long!");
    // The tag and the ampersand are part of the name: bob has to read them later as plain
    // characters and not as markup.
    ann.fill("editoroptions.publishdisp.name_txt", "<b>Glass & Saw");
    ann.fill("editoroptions.publishdisp.desc_txt", "Just run.");
    ann.click("editoroptions.publishdisp.publish_btn");
    EXPECT_EQ(ann.takeAlert(), "Your level is available in the levelbrowser now!");
    EXPECT_FALSE(ann.shows("editoroptions.publishlevel"));
    // A second level gives bob's search something to leave out: "glass" must fill e0 and leave e1
    // hidden.
    publish(ann, "Another");

    Seat& bob = join("bob");
    choose(bob, "browser");
    bob.fill("browser.searchfield", "glass");
    // The search starts after a pause in typing that is longer than 400 ms and shorter than 600
    // ms, so this wait just covers it.
    backend.play(600ms);
    EXPECT_EQ(bob.text("browser.e0.name_txt"), "<b>Glass & Saw");
    EXPECT_FALSE(bob.shows("browser.e1"));
    bob.click("browser.e0");
    EXPECT_EQ(bob.text("browser.levelinfo.desc_txt"), "Just run.");
    EXPECT_EQ(bob.text("browser.levelinfo.replay_disp.creatordisp.name_txt"), "ann");
    bob.click("browser.levelinfo.replay_disp.start_btn");
    playUntil(bob, "levelover_disp");
    EXPECT_THAT(bob.text("levelover_disp.time_txt"), MatchesRegex("Time: 2\\.[0-9] sec"));
    bob.frames(10);
    bob.click("levelover_disp.like_btn");
    // The second vote must change nothing: the counts further down read one like and no dislike.
    bob.click("levelover_disp.dislike_btn");

    bob.click("levelover_disp.levelbrowser_btn");
    backend.settle();
    EXPECT_EQ(bob.text("browser.e0.likes_txt"), "1") << "the page is asked for again";
    bob.click("browser.ratingsort");
    bob.click("browser.e0");
    EXPECT_EQ(bob.text("browser.levelinfo.likes_txt"), "1");
    EXPECT_EQ(bob.text("browser.levelinfo.dislikes_txt"), "0");
    EXPECT_EQ(bob.text("browser.levelinfo.wins_txt"), "1");
}

TEST_F(Levels, OnlyAChangeOfTheLevelTakesBackAWonTest) {
    Seat& ann = openEditor();
    useTool(ann, "box", {{420, 373}});
    useTool(ann, "test");
    // Waits for the panel and not for the publish button, because a test that ends in a death
    // brings back the panel alone.
    playUntil(ann, "editoroptions");
    EXPECT_FALSE(ann.shows("editoroptions.publishlevel")) << "the runner died";
    EXPECT_EQ(runOf(ann).player.pos.x, sim::kRunnerStart.x);
    // This cell is empty, so a tool that was still active would add a second prop here.
    ann.click({300, 100});
    ann.tap(keyOf('P'));
    EXPECT_EQ(rows(ann).size(), 1u) << "no tool is active after a test";
    EXPECT_FALSE(runOf(ann).game_paused);

    useTool(ann, "delete", {{420, 373}});
    useTool(ann, "test");
    playUntil(ann, "editoroptions.publishlevel");
    // The box tool is chosen before the dialog opens, so a click on the title or the name field
    // that fell through to the level would leave a box in it.
    useTool(ann, "box");
    ann.click("editoroptions.publishlevel");
    ann.click("editoroptions.publishdisp.title");
    ann.fill("editoroptions.publishdisp.name_txt", "abc");
    EXPECT_TRUE(rows(ann).empty()) << "a dialog shields the level";

    // This point lies outside the dialog, so the box tool reaches the level and the won test no
    // longer counts. The dialog itself stays open, which is why its publish button has to check
    // again.
    ann.click({30, 200});
    EXPECT_FALSE(ann.shows("editoroptions.publishlevel"));
    ann.click("editoroptions.publishdisp.publish_btn");
    EXPECT_EQ(ann.takeAlert(), "No valid replay available!");
}

TEST_F(Levels, APaneThatATestBrokeCanBeDeleted) {
    Seat& ann = openEditor();
    // The pane stands in the runner's way, so the won test leaves it broken. Deleting must find it
    // by its cell all the same.
    useTool(ann, "glass", {{420, 373}});
    EXPECT_TRUE(ann.shows("editoroptions.glass_btn.bg")) << "the chosen tool is marked";
    useTool(ann, "test");
    EXPECT_FALSE(ann.shows("editoroptions.glass_btn.bg"));
    playUntil(ann, "editoroptions.publishlevel");
    EXPECT_FALSE(ann.shows("editoroptions.test_btn.bg")) << "the test is over";
    useTool(ann, "delete", {{420, 373}});
    EXPECT_TRUE(rows(ann).empty());
}

TEST_F(Levels, TheSaveListIsAskedForFiveTimes) {
    Seat& ann = join("ann");
    backend.stop();
    backend.settle();
    // An empty text means that no alert is left. This clears what the lost connection has raised.
    while (!ann.takeAlert().empty()) {
    }
    // Counted after the settling, so that requests from joining are not taken for tries at the
    // list.
    const auto before = ann.root().client.http.startedCount();
    choose(ann, "editor");
    backend.play(7s);
    EXPECT_EQ(ann.root().client.http.startedCount() - before, 5u);
    EXPECT_EQ(ann.get("editoroptions.save_btn").alpha, 0.5);
    EXPECT_FALSE(ann.shows("editoroptions.loaddisp"));
}

TEST_F(Levels, PanningReachesFarAndHighCellsButNotBeforeTheStart) {
    Seat& ann = openEditor();
    const auto drag = [&](Point from, Point to) {
        ann.press(from);
        ann.hover(to);
        // A frame passes with the button still down at the new place, so that the move counts as a
        // drag before the release.
        ann.frames(1);
        ann.release(to);
        return ann.get("body").position();
    };
    useTool(ann, "drag");
    // The mouse goes 400 right and 200 up, which would put the body at (400, -200). Both are past
    // the start of the level, so it stays at the origin, while the way back is taken in full.
    EXPECT_EQ(drag({100, 300}, {500, 100}), (Point{0, 0}));
    EXPECT_EQ(drag({500, 100}, {100, 300}), (Point{-400, 200}));
    useTool(ann, "booster", {{500, 170}});
    ASSERT_EQ(rows(ann).size(), 1u);
    // With the body at (-400, 200) the click at (500, 170) means (900, -30) in the level. Cells
    // are 40 apart, and the nearest row is 373 - 10 * 40 = -27.
    EXPECT_EQ(std::tuple(rows(ann)[0].x, rows(ann)[0].y, rows(ann)[0].kind), std::tuple(900, -27, 4));
    EXPECT_EQ(runOf(ann).level->winflag, 1200);
}

TEST_F(Levels, ASaveComesBackInPlaceOfWhatWasBuiltMeanwhile) {
    Seat& ann = openEditor();
    useTool(ann, "box", {{420, 93}});
    useTool(ann, "save");
    ann.click("editoroptions.savedisp.slot3");
    // The pattern leaves open the second digit of the day and the time, which depend on the clock.
    EXPECT_THAT(ann.text("editoroptions.savedisp.slot3.label_txt"), MatchesRegex("Slot 3 \\(Nov 1. ..:..\\)"));
    // The second box is offered to the same slot and the overwriting is cancelled, so the slot
    // keeps the level with the one box at 420.
    useTool(ann, "box", {{460, 93}});
    useTool(ann, "save");
    ann.click("editoroptions.savedisp.slot3");
    ann.click("editoroptions.overwrite_w.cancel_btn");
    ann.click("back_btn");

    choose(ann, "editor");
    // No level was created or loaded this time: the saws are built and tested while the load
    // dialog still waits for a choice.
    useTool(ann, "saw", {{540, 93}, {580, 93}});
    useTool(ann, "test");
    playUntil(ann, "editoroptions.publishlevel");
    // The load dialog lists the saves there are, so the one from slot 3 stands first here.
    ann.click("editoroptions.loaddisp.slot1");
    ASSERT_EQ(rows(ann).size(), 1u);
    EXPECT_EQ(rows(ann)[0].x, 420);
    // The run keeps its own list of props beside the level's rows. Both must drop the two saws, or
    // they would still be met in play.
    EXPECT_EQ(runOf(ann).prop_list.size(), 1u);
    EXPECT_FALSE(ann.shows("editoroptions.publishlevel")) << "the test was of another level";

    backend.stop();
    backend.settle();
    while (!ann.takeAlert().empty()) {
    }
    useTool(ann, "save");
    ann.click("editoroptions.savedisp.slot2");
    EXPECT_EQ(ann.takeAlert(), "Could not save level to server\nPlease retry");
    EXPECT_EQ(ann.text("editoroptions.savedisp.slot2.label_txt"), "Free Slot");
    EXPECT_EQ(rows(ann).size(), 1u);
}

TEST_F(Levels, ARetryIsAFreshRunAfterAWinAsAfterADeath) {
    Seat& ann = join("ann");
    // Published first, this level gets id 1 and row e1; Easy gets id 2 and row e0.
    publish(ann, "Deadly", "feakdhdkblbaaakbdkb");
    publish(ann, "Easy");
    choose(ann, "browser");
    startLevel(ann, "e0");
    playUntil(ann, "levelover_disp");
    const std::string time = ann.text("levelover_disp.time_txt");
    ASSERT_TRUE(rows(ann)[0].broken);
    backend.play(2s);
    ann.tap(Key::Space);
    // Long enough for the new run to begin and too short for the runner to reach the pane, so the
    // pane must be whole again.
    backend.play(700ms);
    EXPECT_FALSE(rows(ann)[0].broken);
    playUntil(ann, "levelover_disp");
    // The same level run without input takes the same time, so a leftover of the first run would
    // show as a difference.
    EXPECT_EQ(ann.text("levelover_disp.time_txt"), time);

    ann.frames(10);
    ann.click("levelover_disp.levelbrowser_btn");
    startLevel(ann, "e1");
    for (int attempt = 0; attempt < 2; ++attempt) {
        playUntil(ann, "levelover_disp");
        EXPECT_EQ(ann.get("levelover_disp.wof").currentFrame(), 2);
        EXPECT_THAT(ann.text("levelover_disp.time_txt"), MatchesRegex("3[89]%"));
        ann.frames(10);
        // The first death is retried and the second goes back to the menu, which makes two fails
        // for this level.
        ann.click(attempt == 0 ? "levelover_disp.retry_btn" : "levelover_disp.back_btn");
    }
    EXPECT_EQ(ann.root().frame(), shell::Frame::kMenu);
    EXPECT_EQ(ann.find("browser"), nullptr);
    // Every try counts, a retry as much as the first.
    EXPECT_EQ(listed(ann, 2)["wins"], 2);
    EXPECT_EQ(listed(ann, 1)["fails"], 2);
}

TEST_F(Levels, TheBrowserPagesSortsAndSearches) {
    Seat& ann = join("ann");
    // A page holds nine rows, e0 to e8. Newest first, Level 10 to Level 2 fill the first page and
    // Level 1 is alone on the second, whose button p1 reads "2".
    for (int number = 1; number <= 10; ++number) publish(ann, "Level " + std::to_string(number));
    choose(ann, "browser");
    const auto mark = [&](const std::string& button) { return ann.get("browser." + button + ".bg").currentFrame(); };
    EXPECT_EQ(ann.text("browser.searchfield"), "Search Name ...");
    EXPECT_EQ(ann.text("browser.p1.label_txt"), "2");
    EXPECT_FALSE(ann.shows("browser.p2"));

    ann.click("browser.p1");
    EXPECT_EQ(std::tuple(mark("p0"), mark("p1"), mark("datesort"), mark("ratingsort")), std::tuple(1, 2, 2, 1));
    EXPECT_EQ(ann.text("browser.e0.name_txt"), "Level 1");
    EXPECT_FALSE(ann.shows("browser.e1"));
    // Date is the sort in force, so a click on it turns the order round and returns to the first
    // page. Oldest first, e8 is Level 9.
    ann.click("browser.datesort");
    EXPECT_EQ(std::tuple(mark("p0"), mark("p1"), mark("datesort")), std::tuple(2, 1, 3));
    EXPECT_EQ(ann.text("browser.e8.name_txt"), "Level 9");

    // The space stands for whatever lies between, so this finds "Level 7" and no other of the ten.
    ann.fill("browser.searchfield", "L 7");
    backend.play(400ms);
    EXPECT_EQ(ann.text("browser.e0.name_txt"), "Level 1") << "the search waits for more keys";
    backend.play(200ms);
    EXPECT_EQ(ann.text("browser.e0.name_txt"), "Level 7");
    // Leaves "L ", two characters. The full list returns in the order set before, oldest first,
    // hence Level 1 on top.
    ann.tap(Key::Backspace);
    EXPECT_EQ(ann.text("browser.e0.name_txt"), "Level 1") << "too short a text ends the search at once";
    ann.click("browser.e0");
    EXPECT_EQ(ann.text("browser.searchfield"), "Search Name ...");
    EXPECT_TRUE(ann.shows("browser.levelinfo.invite_btn")) << "it is her own level";
    ann.click("browser.close_btn");
    EXPECT_EQ(ann.find("browser"), nullptr);
}

TEST_F(Levels, AnswersForALevelThatWasClosedAreDropped) {
    publish(join("ann"), "Closed", "feakdhdkblbaaakbdkb");
    Seat& bob = join("bob");
    publish(bob, "Wanted");
    choose(bob, "browser");
    const std::string preview = "browser.levelinfo.replay_disp.";
    // Unlike the driver's clicks, these do not wait for what they have asked for.
    const auto rush = [&](std::initializer_list<const char*> paths) {
        for (const char* path : paths) {
            const Point point = bob.centreOf(path);
            bob.game().stage.feedPress(point);
            bob.game().stage.feedRelease(point);
        }
    };

    rush({"browser.e1"});
    // Waits just until the loading has moved off 0%, so that the close comes after the file was
    // asked for and before the test lets the rest settle.
    ASSERT_TRUE(pumpIoUntil([&] { return bob.text(preview + "percent_txt") != "Loading 0%"; }, 10s));
    rush({"browser.levelinfo.close_btn"});
    backend.settle();
    EXPECT_FALSE(bob.get(preview + "start_btn").visible) << "the file came too late";

    const auto before = bob.root().client.http.startedCount();
    // All three clicks land before any answer can come in. The creator of the closed level is then
    // answered late, and must neither fetch that level's file nor take the place of the wanted
    // one.
    rush({"browser.e1", "browser.levelinfo.close_btn", "browser.e0"});
    backend.settle();
    EXPECT_EQ(bob.root().client.http.startedCount() - before, 1u) << "a late creator fetches no file";
    EXPECT_EQ(bob.text(preview + "creatordisp.name_txt"), "bob");
    bob.click(preview + "start_btn");
    EXPECT_EQ(rows(bob).at(0).kind, 2);
}

TEST_F(Levels, AForgedLevelIsPreviewedAndPlayed) {
    std::vector<sim::LevelRow> tower;
    // A column of 30,000 props from the ground up, 40 apart: the topmost is at 373 - 29,999 * 40 =
    // -1,199,587. It is well formed and strains by its size, where the other texts are malformed
    // or oddly long.
    for (int row = 0; row < 30'000; ++row) tower.push_back({.x = 420, .y = 373.0 - 40 * row, .kind = 2});
    const std::string huge(400, 'j');
    const std::string forgeries[] = {"no level at all: 1, 2, 3", huge + "kdhdkblfeak" + huge + "kdlfeakm" + huge + "kb",
                                     huge.substr(0, 30) + "kdhdkblfeakm" + huge.substr(0, 30) + "kd",
                                     sim::getParsedLevel(tower)};
    Seat& ann = join("ann");
    for (const std::string& forgery : forgeries) {
        publish(ann, "Forged", forgery);
        choose(ann, "browser");
        ann.click("browser.e0");
        ann.frames(2);
        // A picture makes the preview be drawn as well, not just loaded; the one below does the
        // same for the run.
        ann.shot();
        ann.click("browser.levelinfo.replay_disp.start_btn");
        backend.play(5s);
        ann.shot();
        EXPECT_GT(runOf(ann).player.pos.x, sim::kRunnerStart.x);
        // The next round starts with choose, which needs the menu.
        ann.root().showMenu();
    }
}

TEST_F(Levels, ALinkOpensItsLevelIfThereIsOne) {
    Seat& ann = join("ann");
    publish(ann, "Linked");
    publish(ann, "Newer");
    // The return type is spelled out because a lambda would otherwise return the seat by value.
    const auto follow = [&](const std::string& name, const std::string& id) -> Seat& {
        Seat& seat = join(name, [&](app::GameSetup& setup) { setup.page.values["playlevel"] = id; });
        seat.frames(4);
        return seat;
    };
    EXPECT_EQ(follow("bob", "1").text("browser.levelinfo.name_txt"), "Linked");

    // Two levels are published, so id 3 names none.
    Seat& cat = follow("cat", "3");
    EXPECT_FALSE(cat.shows("browser.levelinfo"));
    // A fresh list arrives with this click, and the link must not act on it either.
    cat.click("browser.datesort");
    EXPECT_EQ(cat.text("browser.e0.name_txt"), "Linked");
    EXPECT_FALSE(cat.shows("browser.levelinfo"));
}

TEST_F(Levels, AGuestBrowsesButCannotPreview) {
    publish(join("ann"), "Easy");
    // Replaces all the page's values, where the link test adds one, so nothing of an ordinary
    // login is left beside the guest mark.
    Seat& guest = start([](app::GameSetup& setup) { setup.page.values = {{"guest", "1"}}; });
    backend.play(3s);
    choose(guest, "browser");
    guest.click("browser.e0");
    EXPECT_EQ(guest.takeAlert(), "Could not load user data...");
    EXPECT_FALSE(guest.shows("browser.levelinfo"));
}

}  // namespace
}  // namespace pomvale::test
