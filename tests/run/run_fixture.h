/*
 * Gives the tests of the run screen a stage, an account and a server, and acts as the host that
 * the screen reports to. Tests go through three steps: `logIn` if they need an account, `enter` to
 * open the screen, then keys, clicks or `dieAt` to play. What the screen hands to its host, such
 * as `ingame` and `posting`, is kept so that a test can look at it or answer it later.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/core/strings.h"
#include "platform/display/stage.h"
#include "run/classic_run.h"
#include "shell/account/player.h"
#include "support/test_backend.h"

namespace pomvale::run {

/// The run screen on a stage of its own, with a real account on a real server. The rest of the game only takes notes.
class RunTest : public ::testing::Test, public RunHost {
protected:
    RunTest() { backend.attach(stage, player_.client); }

    void logIn() {
        player_.login.login_holl("ann", test::kPassword);
        // The login is answered by the server, so time has to pass before the account can be used.
        backend.play(200ms);
    }
    void enter() { screen = stage.add<ClassicRun>("screen", {}, *this); }

    /// The node at a path of instance names below the screen.
    Node& node(std::string_view path) const {
        // Goes down one level for each name: "youfail_mc.disp.post_btn" takes three steps. Just
        // direct children are looked at, and a missing name throws, which fails the test with the
        // path.
        Node* found = screen.get();
        for (const std::string& name : split(path, ".")) {
            const auto child = std::ranges::find(found->children(), name, &Node::name);
            if (child == found->children().end()) throw std::runtime_error("no node " + std::string(path));
            found = *child;
        }
        return *found;
    }
    std::string text(std::string_view path) const { return node(path).textContent().value(); }
    body_832& body() const { return dynamic_cast<body_832&>(node("body")); }
    const sim::Run& run() const { return body().run(); }

    void click(std::string_view path) {
        const Point centre = node(path).stageBounds().centre();
        stage.feedPointerMove(centre);
        stage.feedPress(centre);
        stage.feedRelease(centre);
    }
    void tap(Key key) {
        stage.feedKeyDown({key});
        stage.feedKeyUp({key});
    }

    /// Puts the runner in front of a box at about this score, and plays until the results open.
    void dieAt(int score) {
        // Score 1100 puts the camera at -11000, the runner at 11097 and the box at 11147. Clearing
        // `standing` skips the countdown, and clearing the props leaves nothing else to run into.
        body().apply([&](sim::Run& run) {
            run.standing = false;
            run.camera.x = -10.0 * score;
            run.player.pos.x = 10.0 * score + 97;
            run.prop_list.clear();
            run.prop_list.add(sim::PropKind::Box, {run.player.pos.x + 50, 373});
        });
        // Gives up after 100 frames without an error, so the checks of the caller have to notice.
        for (int i = 0; i < 100 && !node("youfail_mc").visible; ++i) backend.frames(1);
    }

    shell::Player& player() override { return player_; }
    Mixer& mixer() override { return mixer_; }
    Random& random() override { return random_; }
    bool musicMuted() const override { return false; }
    bool hasTouchButtons() const override { return touch; }
    void showMenu() override { screen.remove(); }
    void addXP(int xp) override {
        // The screen must take back its credit function before it pays the XP.
        EXPECT_FALSE(ingame) << "the XP of a level-up's award would be lost";
        player_.account.stats->xp += xp;
        player_.account.save();
    }
    std::optional<double> nextLevelXp() const override { return 100; }
    void addAchievement(std::string_view id) override {
        // One award is enough to test with: "noob" credits 5 XP, and just while a run has its
        // credit function set.
        if (ingame && id == "noob") ingame(5);
    }
    void setIngame(std::function<void(int)> credit) override { ingame = std::move(credit); }
    void flushProgressStats() override {}
    void checkForPro() override {}
    std::vector<sim::FriendScore> friendsHighscores() const override { return {}; }
    int getLocalRankByScore(int) const override { return 0; }
    std::string developerName() const override { return ""; }
    // Holds the answer back, so a test chooses when it arrives and what it says.
    void publishScore(int, std::function<void(bool)> onAnswer) override { posting = std::move(onAnswer); }

    // The order matters: the scheduler starts from the backend's time, the player needs the
    // scheduler, the random numbers and the endpoint, and the stage needs the scheduler and the
    // desktop. The screen comes last, so its reference is let go before the things it uses are
    // destroyed.
    test::TestBackend backend;
    Scheduler scheduler{backend.unixTime()};
    Random random_{1};
    Mixer mixer_;
    // A message from the player fails the test.
    shell::Player player_{scheduler, random_, backend.endpoint(), [](const std::string& text) { FAIL() << text; }};
    bool touch = false;
    std::function<void(int)> ingame;
    std::function<void(bool)> posting;
    RecordingDesktop desktop;
    Stage stage{scheduler, desktop};
    Ref<ClassicRun> screen;
};

}  // namespace pomvale::run
