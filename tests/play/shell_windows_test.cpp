#include "play/playground.h"
#include "server/options.h"
#include "shell/windows/broadcast_banner.h"
#include "shell/windows/update_notice.h"

namespace pomvale::test {
namespace {

using ShellWindows = Playground;

TEST_F(ShellWindows, AnAwardSlidesInAndItsXpIsPaidOnceBackOnTheMenu) {
    Seat& ann = join("ann");
    ann.root().progress.ingame = true;
    ann.root().showMenu();
    ann.root().progress.addAchievement("ninjapro");
    backend.play(500ms);
    EXPECT_EQ(ann.get("a_mc").y, 22.5);
    EXPECT_EQ(ann.text("a_mc.name_txt"), "Ninja Pro");
    EXPECT_EQ(ann.text("a_mc.xp_txt"), "+800");
    backend.play(4500ms);
    EXPECT_FALSE(ann.shows("a_mc"));
    EXPECT_EQ(ann.text("stats.xp_txt"), "800");

    // A further level leaves the popup as it is.
    ann.root().progress.addXP(200);
    EXPECT_EQ(ann.text("clvlup.txt"), "You are level 2 now!");
    EXPECT_EQ(ann.text("stats.level_txt"), "Level 3");
    ann.click("clvlup.post_btn");
    EXPECT_TRUE(ann.sees("Posted!"));
    ann.click("clvlup.ok_btn");
    EXPECT_FALSE(ann.find("clvlup"));
}

TEST_F(ShellWindows, TheAchievementsWindowShowsEveryAwardWithItsProgress) {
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
    EXPECT_EQ(ann.text(list + ".rich.percent_txt"), "100%");
    EXPECT_EQ(ann.get(list + ".rich").currentFrame(), 1);
    EXPECT_EQ(ann.text(list + ".jumper.percent_txt"), "100%");
    EXPECT_EQ(ann.get(list + ".jumper").currentFrame(), 2);
    ann.click("achievements_window.close");
    EXPECT_FALSE(ann.find("achievements_window"));
}

TEST_F(ShellWindows, NewsOpenOverAnyScreenAndAreClearedByTheirButton) {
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
    EXPECT_THAT(ann.root().core.friend_backs.value(), testing::ElementsAre(testing::EndsWith("bob")));

    bob.click("inviteins.close");
    backend.stop();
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
    for (int round = 0; round < 2; ++round) {
        uppop.show("Version 2", "is out");
        EXPECT_EQ(ann.text("uppop.updatedes"), "Version 2\nis out");
        ann.click("uppop.closes");
        EXPECT_FALSE(ann.shows("uppop"));
    }
}

TEST(BroadcastBanner, ShowsTheFirstPartOfAFileThatIsLongEnough) {
    const std::pair<std::string, std::string> cases[] = {
        {"ab", ""}, {"abc", "abc"}, {"Sale today;ignored", "Sale today"}};
    for (const auto& [file, shown] : cases) {
        TestBackend backend([&file](server::Options& options) { options.broadcast = file; });
        Seat::Machine machine({.endpoint = backend.endpoint()});
        shell::GameRoot& root = machine.game.root;
        auto& banner = root.open<shell::mrbroadcast_636>("banner");
        bool announced = false;
        banner.broadcastLoaded.connect(banner, [&announced] { announced = true; });
        net::settle(root.client);
        EXPECT_EQ(banner.visible, !shown.empty()) << file;
        EXPECT_EQ(announced, banner.visible);
        EXPECT_EQ(drive::Driver(machine.game, {}).text("banner.broadcast_txt"), shown);
    }
}

}  // namespace
}  // namespace pomvale::test
