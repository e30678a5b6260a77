/*
 * Plays the windows that lie over the menu: popups for awards and levels, achievements, news,
 * invitations, the update notice and the broadcast banner. The popup tests care about order and
 * place, so one of them inspects the stage after every frame, using windowTexts to collect the
 * text boxes of each open window and textBoxes for those of a popup. Most of the others log ann
 * in, open a window by its button and read its texts. The banner test alone needs no fixture and
 * builds a server and a game for each case.
 */
#include "play/playground.h"
#include "server/options.h"
#include "shell/common/alert_box.h"
#include "shell/windows/broadcast_banner.h"
#include "shell/windows/update_notice.h"
#include "ui/window.h"

namespace pomvale::test {
namespace {

using ShellWindows = Playground;

/// The stage boxes of the visible texts beneath `node`.
void textBoxes(const Node& node, std::vector<Rect>& boxes) {
    // A hidden or fully transparent node hides what lies beneath it, so its children are not
    // visited either.
    if (!node.visible || node.alpha <= 0) return;
    if (dynamic_cast<const Text*>(&node)) boxes.push_back(node.stageBounds());
    for (const Node* child : node.children()) textBoxes(*child, boxes);
}

/// The texts of each window and message box that can be seen, by its name.
std::map<std::string, std::vector<Rect>> windowTexts(const Node& node) {
    std::map<std::string, std::vector<Rect>> texts;
    // Held in a std::function because the lambda calls itself. It goes on into the children of a
    // window, so a window inside another is found too, and its texts then count for both.
    std::function<void(const Node&)> visit = [&](const Node& at) {
        if (!at.visible || at.alpha <= 0) return;
        if (dynamic_cast<const ui::Window*>(&at) || dynamic_cast<const shell::alert_mc*>(&at))
            textBoxes(at, texts[at.name()]);
        for (const Node* child : at.children()) visit(*child);
    };
    visit(node);
    return texts;
}

TEST_F(ShellWindows, ANewPlayersPopupsComeOneAtATimeAndLieOnNoOtherWindow) {
    // Enough experience for a level popup to be due at log-in. With start instead of join, the
    // choice of a skin and the welcome set are still to come and compete with it.
    backend.set("newbie", "xp", 5000);
    Seat& ann = start();
    ann.logIn("newbie");
    ann.root().progress.addAchievement("ninjapro");

    bool levelShown = false;
    const auto look = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // One frame at a time, as an overlap that lasts a single frame would be missed
            // otherwise.
            ann.frames(1);
            const bool award = ann.shows("a_mc");
            // Remembers that the level was seen at some point, even if it has gone again by the
            // end.
            levelShown |= ann.shows("clvlup");
            EXPECT_FALSE(award && ann.shows("clvlup")) << "two popups at once";
            std::vector<Rect> popup;
            if (award) textBoxes(ann.get("a_mc"), popup);
            if (ann.shows("login_popup")) textBoxes(ann.get("login_popup"), popup);
            auto texts = windowTexts(ann.root());
            // The level popup is found among the windows as well. Its boxes move over to the popup
            // side and its entry is erased, or it would be reported as lying on itself.
            if (ann.shows("clvlup")) popup.insert(popup.end(), texts["clvlup"].begin(), texts["clvlup"].end());
            texts.erase("clvlup");
            for (const auto& [window, boxes] : texts) {
                for (const Rect& box : boxes) {
                    for (const Rect& mine : popup) {
                        ASSERT_TRUE(mine.intersected(box).empty()) << "a popup lies on " << window;
                    }
                }
            }
        }
    };
    look(300);
    EXPECT_FALSE(levelShown) << "the level waits for the welcome windows";
    ann.click("firstjoin_mc.red");
    // Gives the welcome set time to appear after the skin is chosen, with the same checks running
    // meanwhile.
    look(60);
    for (const char* cell : {"itm0", "itm1", "ok_btn", "ok_btn"}) ann.click(std::string("halloween_w.") + cell);
    look(300);
    EXPECT_TRUE(levelShown);
}

TEST_F(ShellWindows, AnAwardSlidesInAndItsXpIsPaidOnceBackOnTheMenu) {
    Seat& ann = join("ann");
    ann.root().progress.ingame = true;
    ann.root().showMenu();
    ann.root().progress.addAchievement("ninjapro");
    backend.play(500ms);
    EXPECT_EQ(ann.get("a_mc").y, 22.5) << "along the top, clear of the switches";
    EXPECT_EQ(ann.text("a_mc.name_txt"), "Ninja Pro");
    EXPECT_EQ(ann.text("a_mc.xp_txt"), "+800");
    // A window opened meanwhile goes under it.
    ann.click("a_btn");
    ann.frames(1);
    const auto& layers = ann.root().children();
    // Later children are drawn over earlier ones, so the award must come after the window in this
    // list.
    EXPECT_GT(std::ranges::find(layers, &ann.get("a_mc")), std::ranges::find(layers, &ann.get("achievements_window")));
    ann.click("achievements_window.close");
    backend.play(4500ms);
    EXPECT_FALSE(ann.shows("a_mc"));
    // Starting from nothing, the 800 of the award are all that is shown, so they were paid once.
    EXPECT_EQ(ann.text("stats.xp_txt"), "800");

    // A further level leaves the popup as it is.
    ann.root().progress.addXP(200);
    // The total is now 1000 and the menu already says level 3, while the open popup keeps the
    // level it was opened for.
    EXPECT_EQ(ann.text("clvlup.txt"), "You are level 2 now!");
    EXPECT_EQ(ann.text("stats.level_txt"), "Level 3");
    ann.click("clvlup.post_btn");
    EXPECT_TRUE(ann.sees("Posted!"));
    ann.click("clvlup.ok_btn");
    EXPECT_FALSE(ann.find("clvlup"));
}

TEST_F(ShellWindows, TheAchievementsWindowShowsEveryAwardWithItsProgress) {
    // The last name is in no catalog. It must get no row and must not be counted, hence 2 of 44
    // and not 3.
    backend.set("ann", "achievements", Json::array({"welcomebackbm", "jumper", "from another version"}));
    backend.setCoins("ann", 251);
    Seat& ann = join("ann");
    ann.click("a_btn");
    backend.play(300ms);
    const std::string list = "achievements_window.inner.cont";
    const auto& rows = ann.get(list).children();
    ASSERT_EQ(rows.size(), 44u);
    EXPECT_EQ(rows.back()->name(), "donator");
    EXPECT_TRUE(ann.sees("2 of 44"));
    // 251 coins complete the progress, but the award itself was not given: the row stays on frame
    // 1, while the owned jumper is on frame 2.
    EXPECT_EQ(ann.text(list + ".rich.percent_txt"), "100%");
    EXPECT_EQ(ann.get(list + ".rich").currentFrame(), 1);
    EXPECT_EQ(ann.text(list + ".jumper.percent_txt"), "100%");
    EXPECT_EQ(ann.get(list + ".jumper").currentFrame(), 2);
    ann.click("achievements_window.close");
    EXPECT_FALSE(ann.find("achievements_window"));
}

TEST_F(ShellWindows, NewsOpenOverAnyScreenAndAreClearedByTheirButton) {
    // A br tag becomes a line break and the entries are put on separate lines, while other markup
    // stays visible as plain characters.
    backend.set("ann", "news", Json::array({"You won<br>50 coins", "<img src='/etc/passwd'>"}));
    Seat& ann = join("ann");
    ann.root().features.run.startSoloRun();
    backend.play(3700ms);
    EXPECT_EQ(ann.text("news_window.txt"), "You won\n50 coins\n<img src='/etc/passwd'>");
    ann.click("news_window.ok_btn");
    EXPECT_FALSE(ann.find("news_window"));
    EXPECT_TRUE(ann.root().account.stats->news.empty());
}

TEST_F(ShellWindows, AnInviteCodeMakesTwoPlayersFriends) {
    Seat& ann = join("ann");
    Seat& bob = join("bob");
    ann.click("events_btn");
    ann.click("events_ins.invite_btn");
    EXPECT_FALSE(ann.find("events_ins"));
    bob.click("invite_kun");
    bob.fill("inviteins.yourcode", ann.text("inviteins.mycode"));
    bob.click("inviteins.usecode");
    EXPECT_NE(bob.takeAlert(), "");
    // Ann did nothing after handing over her code: the new friend reaches her running game by
    // itself.
    EXPECT_THAT(ann.root().core.friend_backs.value(), testing::ElementsAre(testing::EndsWith("bob")));

    bob.click("inviteins.close");
    backend.stop();
    // One frame is enough here, as the button must refuse at once and leave no waiting display
    // behind.
    bob.frames(1);
    bob.click("invite_kun");
    EXPECT_EQ(bob.takeAlert(), "Game Core Not Connected!");
    EXPECT_FALSE(bob.shows("inviteins.waiting"));
}

TEST_F(ShellWindows, TheUpdateNoticeNeedsBothLinesAndCanShowAgain) {
    Seat& ann = join("ann");
    auto& uppop = dynamic_cast<shell::UpdateNotice&>(ann.get("uppop"));
    uppop.show("Version 2", "");
    EXPECT_FALSE(ann.shows("uppop"));
    // The second round shows that closing hides the notice without using it up.
    for (int round = 0; round < 2; ++round) {
        uppop.show("Version 2", "is out");
        EXPECT_EQ(ann.text("uppop.updatedes"), "Version 2\nis out");
        ann.click("uppop.closes");
        EXPECT_FALSE(ann.shows("uppop"));
    }
}

TEST(BroadcastBanner, ShowsTheFirstPartOfAFileThatIsLongEnough) {
    // Two characters are too short and three are just enough. Of a longer file only the part
    // before the semicolon is shown.
    const std::pair<std::string, std::string> cases[] = {
        {"ab", ""}, {"abc", "abc"}, {"Sale today;ignored", "Sale today"}};
    for (const auto& [file, shown] : cases) {
        // The broadcast is an option of the server at its start, so each case needs a server of
        // its own.
        TestBackend backend([&file](server::Options& options) { options.broadcast = file; });
        Seat::Machine machine({.endpoint = backend.endpoint()});
        shell::GameRoot& root = machine.game.root;
        auto& banner = root.open<shell::mrbroadcast_636>("banner");
        bool announced = false;
        // Connected before the loading is settled, or the signal could pass unheard.
        banner.broadcastLoaded.connect(banner, [&announced] { announced = true; });
        net::settle(root.client);
        EXPECT_EQ(banner.visible, !shown.empty()) << file;
        EXPECT_EQ(announced, banner.visible);
        EXPECT_EQ(drive::Driver(machine.game, {}).text("banner.broadcast_txt"), shown);
    }
}

}  // namespace
}  // namespace pomvale::test
