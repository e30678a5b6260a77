/*
 * Plays private rooms with several games on one server, from the invitation to the start of the
 * race. Guests arrive either through invited, which puts the room name among the page values
 * before the game starts, or through the room list in the menu. The tests then follow what one
 * player's action does on the others' screens: slots, chat, countdown and bans.
 */
#include "play/meeting_place.h"

namespace pomvale::test {
namespace {

using shell::Frame;

class PrivateRoom : public MeetingPlace {
protected:
    Seat& invited(const std::string& name, const std::string& room = "our den") {
        return join(name, [room](app::GameSetup& setup) { setup.page.values["join_room"] = room; });
    }
};

TEST_F(PrivateRoom, FriendsMeetByNameOrLinkChatAndRace) {
    // Each can pay the wager of 50.
    for (const char* name : {"ann", "bob", "cat"}) backend.setCoins(name, 60);
    Seat& ann = inPrivateRoom("ann", "our den", "wager50");
    ann.click("invite_btn");
    ann.click("Invite_pr_mc.copy_btn");
    ann.click("Invite_pr_mc.close_btn");
    EXPECT_THAT(ann.desktop().clipboard, testing::EndsWith("/pomvale/?join_room=our den"));
    ann.click("ready_btn");
    Seat& bob = invited("bob");
    EXPECT_EQ(bob.text("gametype_txt"), "Wager Game 50");
    EXPECT_EQ(bob.text("p2.name_txt"), "ann");
    EXPECT_EQ(bob.get("p2.canplay").currentFrame(), 10);

    Seat& cat = join("cat");
    openRoomList(cat);
    // The order matters: the two refused names come first and the last one enters the room, which
    // is why it expects no alert.
    for (const auto& [room, refusal] : {std::pair{"den", "Room name must be longer than 3 letters!"},
                                        std::pair{"nowhere", "Room not found"}, std::pair{"our den", ""}}) {
        // A refusal may leave the window open or shut, so it is reopened only when it is gone.
        if (!cat.shows("create_room_mc")) cat.click("cmc.joinpriv_btn");
        cat.fill("create_room_mc.id_txt", room);
        cat.click("create_room_mc.ok_btn");
        EXPECT_EQ(cat.takeAlert(), refusal);
    }
    say(cat, "<br>hi");
    // Sent right after the first message, so it is dropped. The first arrives with its markup as
    // plain characters.
    say(cat, "too soon");
    EXPECT_EQ(bob.text("chat_txt"), "cat has joined the room!\ncat: <br>hi");

    for (Seat* seat : {&bob, &cat}) seat->click("ready_btn");
    // The status still counts at 5.9 seconds, and by 6.1 seconds all three are in the match.
    backend.play(5900ms);
    EXPECT_EQ(ann.text("pr_status_txt"), "The game will start in 0 seconds...");
    backend.play(200ms);
    for (Seat* seat : {&ann, &bob, &cat}) {
        EXPECT_EQ(seat->root().frame(), Frame::kMatch);
        EXPECT_EQ(seat->takeAlert(), "");
    }
}

TEST_F(PrivateRoom, TheCountdownFollowsWhoComesAndGoes) {
    Seat &ann = inPrivateRoom("ann", "our den"), &bob = invited("bob"), &cat = join("cat");
    openRoomList(cat);
    cat.click("cmc.joinpriv_btn");
    cat.type("our den");
    for (Seat* seat : {&ann, &bob}) seat->click("ready_btn");
    backend.play(2500ms);
    // Cat enters 2.5 seconds into the countdown without being ready. Ten more seconds pass without
    // a start, so the arrival cancelled it.
    cat.tap(Key::Enter);
    backend.play(10s);
    EXPECT_EQ(ann.text("pr_status_txt"), "A new player joined.");

    // The only one who is not ready leaves.
    cat.click("back_btn");
    // The count begins again at 5 and does not resume where it was broken off.
    EXPECT_EQ(ann.text("pr_status_txt"), "The game will start in 5 seconds...");
    EXPECT_EQ(ann.get("p3").currentFrame(), 1);
    backend.play(1500ms);
    bob.click("back_btn");
    backend.play(10s);
    EXPECT_EQ(ann.text("pr_status_txt"), "");
    EXPECT_EQ(bob.root().frame(), Frame::kMenu);
}

TEST_F(PrivateRoom, AnInvitationFailsBackToTheMenu) {
    inPrivateRoom("ann", "our den");
    // With ann these make four players, which fills the room for eve.
    for (const char* name : {"bob", "cat", "dan"}) invited(name);
    backend.set("bad", "mp_permissions", -1);
    for (const auto& [name, room, refusal] :
         {std::tuple{"eve", "our den", "Room full!"}, std::tuple{"fay", "nowhere", "Room not found"},
          std::tuple{"bad", "our den", "You are banned from multiplayer!"}}) {
        Seat& seat = invited(name, room);
        EXPECT_EQ(seat.takeAlert(), refusal);
        // A second, empty answer proves that the refusal came in one box and not several.
        EXPECT_EQ(seat.takeAlert(), "");
        EXPECT_TRUE(seat.shows("stats"));
        EXPECT_FALSE(seat.shows("connecting_ov"));
    }
}

TEST_F(PrivateRoom, AModeratorsBanHoldsUntilTheGameEnds) {
    Seat &ann = inPrivateRoom("ann", "our den"), &bob = invited("bob");
    backend.set("mod", "mp_permissions", 2);
    Seat& mod = invited("mod");
    mod.root().features.multiplayer.sendOnRoom({"pubmsg", {"got_ban_mp", "bob"}});
    backend.frames(1);
    EXPECT_EQ(bob.takeAlert(), "You got banned from multiplayer!");
    bob.click("multiplayer_btn");
    EXPECT_EQ(bob.takeAlert(), "You are banned from multiplayer!");
    // Bob's slot was freed, and mod has moved up into it.
    EXPECT_EQ(ann.text("p2.name_txt"), "mod");
}

}  // namespace
}  // namespace pomvale::test
