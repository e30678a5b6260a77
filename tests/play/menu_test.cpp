/*
 * Drives the main menu against the test backend: its buttons, the stats card, the windows over it
 * and what happens at the login. Stored account fields are written before the player logs in. The
 * ways out of the menu are callbacks in `root().features`; a test puts its own there and then
 * shows the menu again or logs in, because the buttons are enabled or dimmed as the menu is shown.
 * `join` includes the login, while `start` leaves it to the test.
 */
#include "play/playground.h"
#include "shell/menu/main_menu.h"

namespace pomvale::test {
namespace {

using shell::Frame;
using shell::MainMenu;
using testing::ElementsAre;

using Menu = Playground;

bool enabled(const Seat& seat, std::string_view button) {
    return dynamic_cast<ui::Pressable&>(seat.get(button)).enabled();
}

TEST_F(Menu, ANewPlayerPicksAColourAndIsWelcomed) {
    Seat& ann = start();
    ann.root().features.items.showWelcomeSet = {};
    ann.logIn("ann");
    EXPECT_EQ(ann.text("firstjoin_mc.hey_txt"), "Hey, ann!");
    ann.click("settings");
    // Until a colour is picked the menu holds back: the click on the settings has no effect, and
    // neither the card nor the music is there.
    EXPECT_FALSE(ann.shows("setting1s") || ann.find("stats") || ann.root().sounds.musicChannel().playing());

    ann.click("firstjoin_mc.blue");
    EXPECT_EQ(backend.dump("ann")["record"]["skin"].text(), "blue");
    EXPECT_FALSE(ann.shows("firstjoin_mc"));
    EXPECT_EQ(ann.text("login_popup.login_not_content_mc.txt"), "Welcome, ann!");
    EXPECT_TRUE(ann.root().sounds.musicChannel().playing());
    EXPECT_TRUE(ann.root().progress.gotAchievement("welcomebackbm"));

    // The vault's refresh after the login cuts the card's wait short.
    EXPECT_EQ(ann.get("stats").alpha, 0);
    // The card goes from alpha 0 to 1 within 1.6 seconds, and the welcome is gone after 4.6.
    backend.play(1600ms);
    EXPECT_EQ(ann.get("stats").alpha, 1);
    backend.play(3s);
    EXPECT_FALSE(ann.find("login_popup"));
}

TEST_F(Menu, TheStatsCardFollowsTheAccountAndNeverOutlivesTheMenu) {
    backend.set("ann", "prestige", 2);
    backend.set("ann", "highscore", 4012);
    // Text where a number belongs must read as 0 on the card, and an unknown skin as the picture
    // on frame 2.
    backend.set("ann", "rounds", "many");
    backend.set("ann", "skin", "no such skin");
    Seat& ann = join("ann");
    EXPECT_EQ(ann.text("stats.level_txt"), "Level 1 (2)");
    EXPECT_EQ(ann.text("stats.highscore_txt"), "4012");
    EXPECT_EQ(ann.text("stats.rounds_txt"), "0");
    ann.root().wallet.addCoins(40, "Ach:insane_run");
    ann.root().progress.addXP(12);
    ann.frames(1);
    EXPECT_EQ(ann.text("stats.coins_txt"), "40");
    EXPECT_EQ(ann.text("stats.xp_txt"), "12");

    EXPECT_EQ(ann.get("stats.profile_pic").currentFrame(), 2);

    MainMenu& menu = *ann.root().screen<MainMenu>();
    // No departure is under way, so these two calls have nothing to bring back. A second card made
    // by either could still be found after `prepareToLeave`.
    menu.cancelLeave();
    menu.cameBack();
    menu.prepareToLeave();
    EXPECT_FALSE(ann.find("stats"));
    menu.cancelLeave();
    // The menu goes right after its leave is cancelled, so a card about to return must not turn up
    // on the end screen. `menu` is not used past this point.
    ann.root().showEnd(Frame::kSuspended);
    EXPECT_FALSE(ann.find("stats"));
    EXPECT_TRUE(ann.sees("suspended"));
}

TEST_F(Menu, EveryButtonOpensItsOwnDoorAndIsDimmedWithoutOne) {
    using shell::Features;
    using DoorOf = Action& (*)(Features&);
    // Pairs a button with the callback slot it should call. The lambdas capture nothing, so they
    // convert to plain function pointers.
    const std::pair<const char*, DoorOf> doors[] = {
        {"shop_btn", [](Features& doors) -> Action& { return doors.items.openShopSel; }},
        {"items_btn", [](Features& doors) -> Action& { return doors.items.openItemWindow; }},
        {"c_btn", [](Features& doors) -> Action& { return doors.levels.openCH; }},
        {"dailychallenges_btn", [](Features& doors) -> Action& { return doors.levels.openDCH; }},
        {"troll_btn", [](Features& doors) -> Action& { return doors.levels.openTroll; }},
        {"mypet_btn", [](Features& doors) -> Action& { return doors.items.openPet; }},
        {"superslots_btn", [](Features& doors) -> Action& { return doors.items.openSuperSlots; }},
        {"rareslots_btn", [](Features& doors) -> Action& { return doors.items.openRareSlots; }},
        {"gc_btn", [](Features& doors) -> Action& { return doors.items.openGiftCode; }},
        {"rg_btn", [](Features& doors) -> Action& { return doors.items.openCodeChest; }},
        {"multiplayer_btn", [](Features& doors) -> Action& { return doors.multiplayer.listMPRooms; }},
    };
    Seat& ann = join("ann");
    for (const auto& [button, door] : doors) {
        // Clears the door of the button before. The one filled below is then the only one, and a
        // button wired to another slot would count 0.
        ann.root().features = {};
        ann.root().showMenu();
        EXPECT_FALSE(enabled(ann, button)) << button;
        int opened = 0;
        door(ann.root().features) = [&opened] { ++opened; };
        ann.root().showMenu();
        ann.click(button);
        EXPECT_EQ(opened, 1) << button;
    }
}

TEST_F(Menu, LeadsToTheTopTenAndTheFriendsPage) {
    Seat& ann = join("ann");
    ann.click("top10_btn");
    EXPECT_TRUE(ann.find("top10_window"));
    ann.get("top10_window").remove();
    ann.click("friends_btn");
    EXPECT_EQ(ann.root().frame(), Frame::kFriends);
    EXPECT_FALSE(ann.find("stats"));
}

TEST_F(Menu, LinksOpenTheAddressesThatAreSet) {
    Seat& ann = join("ann", [](app::GameSetup& setup) {
        setup.settings.forumHost = "https://apps.example";
        setup.settings.communityChat = "https://chat.example";
    });
    // Four clicks but two links: without an address a button opens nothing, and the links are
    // listed in the order of the clicks.
    for (const char* button : {"forum_btn", "otherstuff_btn", "pv_btn", "likeorvin"}) ann.click(button);
    EXPECT_THAT(ann.desktop().openedLinks, ElementsAre("https://apps.example/pomvale/forum", "https://chat.example"));
    EXPECT_FALSE(enabled(ann, "otherstuff_btn"));
}

TEST_F(Menu, APlayerBannedFromMultiplayerStaysOnTheMenu) {
    backend.set("bob", "mp_permissions", -1);
    Seat& ann = join("ann");
    // A ban has two sources: a flag set in ann's running game, and the permissions stored for bob
    // before he logs in.
    ann.root().multiplayerBanned = true;
    for (Seat* seat : {&ann, &join("bob")}) {
        // The slot is filled so that the button has a door to open; the callback fails the test if
        // the ban does not stop the click first.
        seat->root().features.multiplayer.listMPRooms = [] { ADD_FAILURE(); };
        seat->root().showMenu();
        seat->click("multiplayer_btn");
        EXPECT_EQ(seat->takeAlert(), "You are banned from multiplayer!");
        EXPECT_TRUE(seat->find("stats"));
    }
}

TEST_F(Menu, AGuestCanOnlyRunAndTheOpeningPressChoosesNoMode) {
    Seat& guest = start([](app::GameSetup& setup) { setup.page.values["guest"] = "1"; });
    guest.frames(2);
    EXPECT_TRUE(guest.shows("plslogin"));
    EXPECT_FALSE(guest.shows("gc_btn") || guest.shows("troll_btn") || guest.root().sounds.musicChannel().playing());
    for (const char* button : {"multiplayer_btn", "top10_btn", "a_btn", "friends_btn", "shop_btn", "events_btn"})
        EXPECT_FALSE(enabled(guest, button)) << button;

    // The first click on a mode comes straight after the one that opened the choice and is
    // ignored; 250 ms later the same click starts the run.
    guest.click("singleplayer_btn");
    guest.click("sp_select.classic_btn");
    EXPECT_EQ(guest.root().frame(), Frame::kMenu);
    backend.play(250ms);
    guest.click("sp_select.classic_btn");
    EXPECT_EQ(guest.root().frame(), Frame::kRun);
}

TEST_F(Menu, MusicThatWasSwitchedOffStaysOffInARunAndInTheNextGame) {
    // Both games use the backend's folder, so the second can find the music setting that the first
    // has saved.
    const auto keepData = [this](app::GameSetup& setup) { setup.dataFolder = backend.folder(); };
    Seat& ann = join("ann", keepData);
    backend.play(1s);
    ann.click("music_switch");
    ann.root().features.run.startSoloRun();
    EXPECT_FALSE(ann.root().sounds.musicChannel().playing());
    ann.root().showMenu();
    EXPECT_FALSE(ann.root().sounds.musicChannel().playing());
    kill(ann);

    Seat& again = join("ann", keepData);
    backend.play(600ms);
    EXPECT_FALSE(again.root().sounds.musicChannel().playing());
    EXPECT_EQ(again.get("music_switch").currentFrame(), 2);
    again.click("music_switch");
    EXPECT_EQ(again.root().sounds.musicChannel().volume(), 0.25);
}

TEST_F(Menu, BothQualitySwitchesStepFromHighToLow) {
    Seat& ann = join("ann");
    const Quality& quality = ann.game().stage.quality;
    ann.click("q_btn");
    EXPECT_EQ(quality, Quality::LOW);
    ann.click("settings");
    // The switch in the settings takes over what `q_btn` has set: frame 3 goes with LOW, and the
    // next click leads to MEDIUM.
    EXPECT_EQ(ann.get("setting1s.qual").currentFrame(), 3);
    ann.click("setting1s.qual");
    EXPECT_EQ(quality, Quality::MEDIUM);
    ann.click("setting1s.close");
    EXPECT_FALSE(ann.find("setting1s"));
}

TEST_F(Menu, PageParametersActOnTheFirstStartOnly) {
    // With a stored skin ann is not asked for a colour, and the stored news gives the last check a
    // window that could have opened.
    backend.set("ann", "skin", "red");
    backend.set("ann", "news", Json::array({"old news"}));
    Seat& ann = start([](app::GameSetup& setup) {
        setup.page.values = {{"join_room", "den"}, {"playlevel", ""}, {"donations", "100"}};
    });
    std::vector<std::string> opened;
    // Both hooks write to one list, which shows the order of the calls as well as their number.
    // They must be in place before the login, which sets the parameters off.
    ann.root().features.multiplayer.connectToPrivateRoom = [&](const std::string& room) { opened.push_back(room); };
    ann.root().features.levels.openLevelBrowser = [&](std::optional<std::string> id) {
        opened.push_back(id.value_or("none"));
    };
    ann.logIn("ann");
    // Showing the menu a second time must not act on the parameters again, or the list would grow
    // beyond two entries.
    ann.root().showMenu();
    backend.play(4s);
    EXPECT_THAT(opened, ElementsAre("den", ""));
    EXPECT_TRUE(ann.root().progress.gotAchievement("donator"));
    EXPECT_FALSE(ann.find("news_window"));
}

}  // namespace
}  // namespace pomvale::test
