/*
 * Plays the multiplayer lobby with up to three seats on one backend: the room list and its gates,
 * the chat, the search for a game and the group that counts down to a match. What one seat does is
 * checked on the screen of another, and permissions and coins are changed behind the players'
 * backs through the backend. Waits run on the backend's clock and sit just before or just past a
 * limit, so their lengths matter. The last test needs no seat and checks how a chat line is
 * coloured and closed.
 */
#include "platform/text/markup.h"
#include "play/meeting_place.h"
#include "shell/chat/chat_rules.h"

namespace pomvale::test {
namespace {

using shell::Frame;

using Lobby = MeetingPlace;

TEST_F(Lobby, TheRoomListCountsPlayersAndKeepsItsGates) {
    inLobby("ann");
    Seat& bob = join("bob");
    enterZone(bob, 3);
    EXPECT_EQ(bob.takeAlert(), "You need a VIP Pass to join!");
    bob.click("cmc.zone4_btn");
    EXPECT_EQ(bob.takeAlert(), "You need the achievement 'pro' to join!");
    EXPECT_EQ(bob.text("cmc.zone1_txt"), "1");

    // Set while bob already stands before the room list, so the ban has to be looked up at the
    // click and not remembered from his login.
    backend.set("bob", "mp_permissions", -1);
    bob.click("cmc.zone2_btn");
    EXPECT_EQ(bob.takeAlert(), "You are banned from multiplayer!");
    backend.set("bob", "mp_permissions", 0);
    bob.click("cmc.zone2_btn");
    EXPECT_FALSE(bob.shows("cmc"));
    EXPECT_EQ(bob.text("lobby_name_txt"), "- Just for fun");
    EXPECT_EQ(bob.get("lobby.bg").currentFrame(), 2);

    bob.click("back_btn");
    EXPECT_EQ(bob.root().frame(), Frame::kMenu);
    // Leaving by the button must not be reported like a lost connection.
    EXPECT_EQ(bob.takeAlert(), "");
}

TEST_F(Lobby, ChatIsFilteredThrottledAndCanBeMuted) {
    Seat& ann = inLobby("ann");
    Seat& bob = inLobby("bob");
    // An ordinary word, refused for the letters inside it.
    say(ann, "my ANALysis");
    EXPECT_EQ(ann.takeAlert(), "Stop swearing!");
    // One line of three arrives. The bare tag neither shows nor starts the wait, or the second
    // line would be held back; the third comes within the wait that the second began.
    for (const char* line : {"<br>", "a &lt; b", "too soon"}) say(ann, line);
    EXPECT_EQ(bob.text("lobby.chat_txt"), "ann: a &lt; b");
    backend.play(1100ms);
    EXPECT_EQ(ann.text("lobby.chat_lock_disp.sec_txt"), "4");

    const std::string row = "lobby.players_disp.scroll_cont.pcont.player1";
    // The mouse is brought over the row first, as a player's would be on the way to its mute
    // button.
    bob.hover(bob.centreOf(row));
    bob.click(row + ".mute_btn");
    // With the 1.1 s above this makes 5.1 s, just past the five-second lock.
    backend.play(4s);
    EXPECT_FALSE(ann.shows("lobby.chat_lock_disp"));
    say(ann, "unheard");
    bob.click(row + ".mutedsym");
    backend.play(5100ms);
    say(ann, "heard");
    EXPECT_EQ(bob.text("lobby.chat_txt"), "ann: a &lt; b\nann: heard");

    bob.keyDown(Key::Control);
    bob.click(row + ".fb_btn");
    EXPECT_EQ(bob.desktop().clipboard, "simpleann");
    ann.click("back_btn");
    EXPECT_FALSE(bob.shows(row));
}

TEST_F(Lobby, AModeratorsCommandGoesToTheServer) {
    backend.set("mod", "mp_permissions", 2);
    Seat& mod = inLobby("mod");
    Seat& bob = inLobby("bob");
    // From a player without the role the command is plain chat for all to read, while the
    // moderator's own is carried out and does not appear as a line.
    say(bob, "/kick mod");
    say(mod, "/kick bob");
    backend.frames(1);
    EXPECT_EQ(mod.text("lobby.chat_txt"), "bob: /kick mod\nbob was kicked.");
    EXPECT_EQ(bob.root().frame(), Frame::kMenu);
    EXPECT_TRUE(bob.sees("You were kicked!"));
}

TEST_F(Lobby, ASearchTimesOutOnItsOwnClock) {
    // One coin short of the first search and enough for the one at 25.
    backend.setCoins("ann", 49);
    Seat& ann = inLobby("ann");
    search(ann, 50);
    EXPECT_EQ(ann.takeAlert(), "You don't have enough coins!");

    search(ann);
    backend.play(6s);
    ann.click("searchgame_window.close_btn");
    search(ann, 25);
    // The closed search began 15 s ago, so its ten seconds ended 4 s into this one. Had its clock
    // run on, the mark would be gone by now.
    backend.play(9s);
    // Pressed during a search, this must not leave the lobby: the mark in its player list still
    // shows. The 1.1 s that follow bring the search to 10.1 s and its end.
    ann.click("back_btn");
    const std::string mark = "lobby.players_disp.scroll_cont.pcont.player1.rdy_to_play";
    EXPECT_TRUE(ann.shows(mark));
    backend.play(1100ms);
    EXPECT_EQ(ann.takeAlert(), "No games found!\nInvite some friends into the lobby!");
    EXPECT_FALSE(ann.shows(mark));
    EXPECT_FALSE(ann.shows("searchgame_window"));
}

TEST_F(Lobby, AGroupClosesUpCountsDownAndReachesItsMatch) {
    Seat &ann = inLobby("ann"), &bob = inLobby("bob"), &cat = inLobby("cat");
    for (Seat* seat : {&ann, &bob, &cat}) search(*seat);
    // Longer than a search lasts, so the group found must have stopped the search's clock. The
    // check for alerts at the end relies on it.
    backend.play(11s);
    cat.click("CLG_w.rdy_btn");
    // The second of three leaves, so cat moves up from p3 to p2 and has to bring her ready mark
    // along.
    bob.click("CLG_w.leave_btn");
    EXPECT_EQ(ann.text("CLG_w.p2.name_txt"), "cat");
    EXPECT_EQ(ann.get("CLG_w.rdy2").currentFrame(), 6);
    EXPECT_FALSE(ann.shows("CLG_w.p3"));

    ann.click("CLG_w.rdy_btn");
    EXPECT_EQ(cat.text("CLG_w.time_txt"), "Game will start in 5 seconds...");
    backend.play(5100ms);
    for (Seat* seat : {&ann, &cat}) {
        EXPECT_EQ(seat->root().frame(), Frame::kMatch);
        EXPECT_FALSE(seat->shows("CLG_w"));
        EXPECT_EQ(seat->takeAlert(), "");
    }
    EXPECT_EQ(bob.text("lobby.count_txt"), "Players: 1");
}

TEST_F(Lobby, APlayerWhomTheMatchRefusesIsNotLeftInADeadLobby) {
    for (const char* name : {"ann", "bob"}) backend.setCoins(name, 25);
    Seat &ann = inLobby("ann"), &bob = inLobby("bob");
    for (Seat* seat : {&ann, &bob}) search(*seat, 25);
    backend.play(1s);
    for (Seat* seat : {&ann, &bob}) seat->click("CLG_w.rdy_btn");
    // Banned during the countdown, when the lobby has already let her in, so the refusal comes
    // from the match.
    backend.set("ann", "mp_permissions", -1);
    backend.play(5100ms);
    EXPECT_EQ(ann.takeAlert(), "You are banned from multiplayer!");
    EXPECT_EQ(ann.root().frame(), Frame::kMenu);
}

TEST_F(Lobby, ALostServerEndsTheSearchWithTheScreen) {
    Seat& ann = inLobby("ann");
    search(ann);
    backend.stop();
    // Runs past the ten seconds of the search, whose message must not appear over the menu.
    backend.play(11s);
    EXPECT_EQ(ann.root().frame(), Frame::kMenu);
    EXPECT_TRUE(ann.sees("Disconnected from Server"));
    EXPECT_FALSE(ann.sees("No games found!"));
    EXPECT_FALSE(ann.shows("searchgame_window"));
}

TEST(LobbyChatLine, TakesItsColourFromTheRoleBeforeTheSkinAndClosesItsTags) {
    // Role 1 with the helper skin gets the role's colour, and the same skin with role 0 gets its
    // own. A skin that merely resembles a listed one stays white.
    const struct {
        int permission;
        const char* skin;
        Color color;
    } cases[] = {{3, "red", 0x00CC99},          {1, "helperskin", 0x00FFFF}, {11, "red", 0x00FFFF},
                 {0, "trustedskin2", 0x4AFF00}, {0, "helperskin", 0x00CC99}, {0, "trustedskin", 0xFFFFFF}};
    for (const auto& [permission, skin, color] : cases) {
        const auto line = shell::chatLineOf({.name = "ann", .skin = skin, .role = permission}, "hi");
        EXPECT_EQ(parseMarkup(line).back().color, color) << permission << skin;
    }
    // Two tags are left open, and text put after the line must still come out in the default
    // style, so both have to be closed.
    const auto open = shell::chatLineOf({.role = 11}, "<font size='20'><font size='20'>big");
    EXPECT_EQ(parseMarkup(open + "next").back(), TextRun{"next"});
}

}  // namespace
}  // namespace pomvale::test
