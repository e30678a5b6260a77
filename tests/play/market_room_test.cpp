/*
 * Plays the walkable market room with up to four games on one backend and checks what each
 * player's screen shows. A test brings players in with inMarket, acts through one seat, lets
 * backend.play pass the time that walks and messages need, and then reads nodes by path from that
 * seat or another's. Players are numbered in the order they join, and the same number stands for
 * the same player on each screen, so the order of the inMarket calls decides who is player_1.
 * Floor points and avatar positions are in room coordinates, while the pointer and stageBounds
 * work on the stage, 600 wide.
 */
#include "catalog/market_map.h"
#include "figure/item_picture.h"
#include "market/boards.h"
#include "market/room_controls.h"
#include "platform/paint/image.h"
#include "play/meeting_place.h"
#include "protocol/rooms/market.h"
#include "ui/scroll_view.h"

namespace pomvale::test {
namespace {

using catalog::market::kFeetHeight;
using testing::HasSubstr;

/// Players in the walkable market room.
class MarketRoomPlay : public MeetingPlace {
protected:
    Seat& inMarket(const std::string& name, const std::string& button = "mr_a") { return inListedRoom(name, button); }
    /// Presses the floor where the feet are to stand.
    /// The pointer shows over the floor from the next frame on, as the mouse moves there.
    static void pressFloor(Seat& seat, Point feet) {
        // The conversion holds for the view as it is now, so call this with a spot that is in view
        // at the moment of the press.
        const Point at = seat.get("room").toStage(feet);
        seat.hover(at);
        seat.frames(1);
        seat.click(at);
    }
    /// Walks to the chair and sits down, as a press on it does.
    void sitDown(Seat& seat, int chair) {
        seat.hover(seat.centreOf("room.band.chair_" + std::to_string(chair)));
        seat.click("room.band.chair_" + std::to_string(chair));
        // Callers read the seated state as soon as this returns, so the wait has to cover the
        // whole walk to the chair.
        backend.play(4s);
    }
    // Sends the line but lets no time pass: play the backend before reading the line on any seat,
    // the speaker's own included.
    static void say(Seat& seat, std::string_view text) {
        seat.fill("uibar.chat_txt", text);
        seat.tap(Key::Enter);
    }
    // The avatar's own position in room coordinates, kFeetHeight above the spot its feet stand on.
    // Add kFeetHeight to y before comparing it with a pressed floor point.
    static Point avatarAt(Seat& seat, int id) {
        const Node& avatar = seat.get("room.band.player_" + std::to_string(id));
        return {avatar.x, avatar.y};
    }
};

TEST_F(MarketRoomPlay, TwoPlayersSeeEachOtherWalkToTheSamePoint) {
    Seat& ann = inMarket("ann");
    Seat& bob = inMarket("bob");
    const Point spot{520, 520};  // open floor, in view of both
    pressFloor(ann, spot);
    backend.play(200ms);
    pressFloor(bob, spot);
    backend.play(5s);
    // Each seat is asked about both avatars, four positions in all, so a game that places only its
    // own avatar rightly still fails.
    for (Seat* seat : {&ann, &bob}) {
        for (const int id : {1, 2}) {
            const Point at = avatarAt(*seat, id);
            EXPECT_NEAR(at.x, spot.x, 1) << id;
            EXPECT_NEAR(at.y + kFeetHeight, spot.y, 1) << id;
        }
    }
}

TEST_F(MarketRoomPlay, TheBubblesAndNamesOfPlayersWhoStandTogetherDoNotCoverOneAnother) {
    Seat& ann = inMarket("ann");
    Seat& bob = inMarket("bob");
    const Point spot{520, 520};
    pressFloor(ann, spot);
    backend.play(200ms);
    pressFloor(bob, spot);
    backend.play(5s);
    // The two lines differ in length so that the bubbles differ in height: spacing them by one
    // fixed row would not be enough.
    say(ann, "a line long enough to wrap onto a second row of the bubble");
    say(bob, "hi");
    backend.play(500ms);
    for (Seat* seat : {&ann, &bob}) {
        ASSERT_TRUE(seat->shows("room.bubbles.player_1.chat_disp") && seat->shows("room.bubbles.player_2.chat_disp"));
        const Rect first = seat->get("room.bubbles.player_1.chat_disp.bg").stageBounds();
        const Rect second = seat->get("room.bubbles.player_2.chat_disp.bg").stageBounds();
        // Either bubble may be the upper one. A box from 100 to 140 is clear of one that starts at
        // 140, but not of one that starts at 139.
        EXPECT_TRUE(first.bottom() <= second.y || second.bottom() <= first.y) << "the bubbles overlap";
        const Rect annsName = seat->get("room.labels.player_1.name_txt").stageBounds();
        const Rect bobsName = seat->get("room.labels.player_2.name_txt").stageBounds();
        EXPECT_TRUE(annsName.bottom() <= bobsName.y || bobsName.bottom() <= annsName.y) << "the names overlap";
    }
}

TEST_F(MarketRoomPlay, ATableChatReachesOnlyTheTable) {
    Seat& ann = inMarket("ann");
    Seat& bob = inMarket("bob");
    Seat& cat = inMarket("cat");
    // Chairs 4 and 5 belong to one table; Cat stays on her feet and so outside its chat.
    sitDown(ann, 4);
    sitDown(bob, 5);
    EXPECT_TRUE(ann.shows("privatechat"));
    EXPECT_EQ(ann.text("privatechat.title_txt"), "Table Chat");
    say(ann, "only for the table");
    backend.play(500ms);
    for (Seat* seat : {&ann, &bob})
        EXPECT_THAT(seat->text("privatechat.chat_txt"), HasSubstr("ann: only for the table"));
    // Cat's room log is where the line would turn up if it went to the whole room.
    EXPECT_THAT(cat.text("chatlog.chat_txt"), testing::Not(HasSubstr("only for the table")));

    say(cat, "hello room");
    backend.play(500ms);
    for (Seat* seat : {&ann, &bob, &cat}) EXPECT_THAT(seat->text("chatlog.chat_txt"), HasSubstr("cat: hello room"));

    // A joiner sees who sits where.
    Seat& dan = inMarket("dan");
    // The expected place comes from the map, with the avatar 18 above the chair's point: a chair
    // at (300, 400) seats its player at (300, 382). Dan joined after Ann sat down, so he never saw
    // her walk there.
    const Point chair = [&] {
        const auto& object = *catalog::market::marketMap(0)->object(catalog::market::ObjectType::Chair, 4);
        return Point{object.position.x, object.position.y - 18};
    }();
    EXPECT_EQ(avatarAt(dan, 1), chair);
}

TEST_F(MarketRoomPlay, TheGestureButtonIsDimmedWhileSeatedSinceTheRoomTakesNoGestureThen) {
    Seat& ann = inMarket("ann");
    const auto gestures = [&ann] { return dynamic_cast<ui::Pressable&>(ann.get("uibar.geastures_btn")).enabled(); };
    EXPECT_TRUE(gestures());
    sitDown(ann, 4);
    EXPECT_FALSE(gestures());
    // Leaving the table chat is also what gets Ann up from the chair.
    ann.click("privatechat.leave_btn");
    backend.play(2s);
    EXPECT_TRUE(gestures());
}

TEST_F(MarketRoomPlay, AnItemHeldUpInTheTradingAreaIsSeenByOthers) {
    backend.give("ann", "fez");
    Seat& ann = inMarket("ann");
    Seat& bob = inMarket("bob");
    // Arrivals stand in the chillout corner, where nothing can be offered, so the panel has to
    // stay away until Ann walks out of it.
    EXPECT_FALSE(ann.shows("offer_disp"));
    pressFloor(ann, {560, 520});  // out of the chillout corner
    backend.play(6s);
    ASSERT_TRUE(ann.shows("offer_disp"));
    ann.click("offer_disp.add_btn");
    backend.play(500ms);
    ann.click("items_table.cont.fez");
    backend.play(500ms);
    EXPECT_TRUE(ann.shows("offer_disp.close_btn"));
    for (Seat* seat : {&ann, &bob}) {
        EXPECT_TRUE(seat->shows("room.band.player_1.offer_sign"));
        EXPECT_EQ(dynamic_cast<figure::outfit_disp&>(seat->get("room.band.player_1.offer_sign.itm")).item_name(),
                  "fez");
    }
    // Back in the chillout corner the item is put away.
    pressFloor(ann, {400, 660});
    backend.play(5s);
    EXPECT_FALSE(bob.shows("room.band.player_1.offer_sign"));
    EXPECT_FALSE(ann.shows("offer_disp"));
}

TEST_F(MarketRoomPlay, TheHoverCardFollowsTheHoveredPlayerAndGoesWithThemWhenTheyLeave) {
    Seat& ann = inMarket("ann");
    Seat& bob = inMarket("bob");
    ann.click("uibar.chatlog_btn");  // out of the way of bob
    const Point bobOnStage = ann.get("room").toStage(avatarAt(ann, 2));
    ann.hover(bobOnStage);
    ann.frames(2);
    ASSERT_TRUE(ann.shows("listplayer"));
    EXPECT_EQ(ann.text("listplayer.name_txt"), "bob");
    // The card follows Bob's x but stops at 600 - 65 = 535, to stay on the stage: with Bob at 400
    // it is at 400, with Bob at 560 it is at 535.
    EXPECT_NEAR(ann.get("listplayer").x, std::min(bobOnStage.x, 600 - 65.0), 1);
    EXPECT_NEAR(ann.get("listplayer").y, bobOnStage.y - 48, 1);

    // Ann's pointer does not move while Bob goes, so the card has to close because he left and not
    // because the mouse did.
    bob.click("leaveroom_btn");
    backend.play(500ms);
    EXPECT_FALSE(ann.shows("listplayer"));
    EXPECT_FALSE(ann.shows("tooltip"));
    // The floor takes presses again.
    const Point spot{300, 560};
    pressFloor(ann, spot);
    backend.play(4s);
    EXPECT_NEAR(avatarAt(ann, 1).y + kFeetHeight, spot.y, 1);
}

TEST_F(MarketRoomPlay, TheChatLogIsAStripWhileEmptyAndGrowsWithItsLinesUpToItsSize) {
    Seat& ann = inMarket("ann");
    const Rect empty = ann.get("chatlog.bg").stageBounds();
    EXPECT_TRUE(ann.shows("chatlog.empty_txt"));
    EXPECT_FALSE(ann.shows("chatlog.bar")) << "nothing to size yet";
    EXPECT_LT(empty.height, 30);

    say(ann, "hello");
    backend.play(300ms);
    const Rect one = ann.get("chatlog.bg").stageBounds();
    EXPECT_FALSE(ann.shows("chatlog.empty_txt"));
    EXPECT_TRUE(ann.shows("chatlog.bar"));
    EXPECT_GT(one.height, empty.height);
    EXPECT_LT(one.height, 60);
    // The handle sits under the last line, not on it.
    EXPECT_GE(ann.get("chatlog.bar").stageBounds().y, ann.get("chatlog.chat_txt").stageBounds().bottom() - 0.5);

    // Six more lines of at least two rows each are more than the log's starting size holds, so its
    // height has to stop there.
    for (int line = 0; line < 6; ++line) {
        backend.play(5s);
        say(ann, "a line long enough to wrap onto a second row of the log, and then some");
    }
    backend.play(300ms);
    const Rect full = ann.get("chatlog.bg").stageBounds();
    EXPECT_NEAR(full.height, market::ChatLogPanel::kStartSize.height, 2) << "its outline included";
    // The top edge stays where it was: the log grows downwards.
    EXPECT_EQ(full.y, one.y);
}

TEST_F(MarketRoomPlay, TheChatLogsHandleResizesItAboutItsTopRightCornerWithinLimits) {
    Seat& ann = inMarket("ann");
    // A log full of lines, which takes the whole size that the handle sets.
    for (int line = 0; line < 20; ++line) {
        say(ann, "line " + std::to_string(line));
        backend.play(5s);
    }
    const Rect before = ann.get("chatlog.bg").stageBounds();
    // Grabs the handle where it is now, as it moves with the log's size, and drags it by the given
    // offset. Frames run while the button is still down, so that the resize follows the pointer,
    // and once more after the release, before the bounds are read.
    const auto drag = [&](Point by) {
        const Point grip = ann.centreOf("chatlog.bar");
        ann.press(grip);
        ann.hover({grip.x + by.x, grip.y + by.y});
        ann.frames(2);
        ann.release({grip.x + by.x, grip.y + by.y});
        ann.frames(1);
    };
    drag({-60, 40});
    const Rect larger = ann.get("chatlog.bg").stageBounds();
    EXPECT_NEAR(larger.right(), before.right(), 0.5);
    EXPECT_NEAR(larger.y, before.y, 0.5);
    // With the top right corner fixed, 60 to the left adds 60 to the width and 40 down adds 40 to
    // the height: a log of 200 by 150 becomes 260 by 190.
    EXPECT_NEAR(larger.width, before.width + 60, 0.5);
    EXPECT_NEAR(larger.height, before.height + 40, 0.5);
    EXPECT_NEAR(dynamic_cast<const ui::ChatLog&>(ann.get("chatlog.chat_txt")).size().width, larger.width - 14, 2);
    // Once let go, the pointer moves on without it.
    ann.hover({100, 300});
    ann.frames(2);
    EXPECT_EQ(ann.get("chatlog.bg").stageBounds(), larger);

    // Pushed past its corner it keeps a size that can be read.
    drag({400, -300});
    // Unlimited, this drag would take 400 off the width and 300 off the height, and a log 260 wide
    // would end at -140.
    const Rect smallest = ann.get("chatlog.bg").stageBounds();
    EXPECT_NEAR(smallest.right(), before.right(), 0.5);
    EXPECT_GE(smallest.width, 100);
    EXPECT_GE(smallest.height, 50);
}

TEST_F(MarketRoomPlay, ChatAndAPressOnTheFloorSoundFromWhereTheyHappen) {
    Seat& ann = inMarket("ann");
    Seat& bob = inMarket("bob");
    ann.click("uibar.chatlog_btn");
    bob.root().sounds.forgetPlayed();
    say(ann, "over here");
    backend.play(300ms);
    const auto msgpop = std::ranges::find(bob.root().sounds.played(), "msgpop", &PlayedSound::name);
    // The lines below read through the iterator, so a missing sound has to end the test here.
    ASSERT_NE(msgpop, bob.root().sounds.played().end());
    // Ann stands to the left of bob, who hears her from that side and less loud.
    const Point annAt = avatarAt(bob, 1), bobAt = avatarAt(bob, 2);
    const double apart = std::hypot(annAt.x - bobAt.x, annAt.y - bobAt.y);
    // Volume falls evenly with distance and would reach 0 at 1000: 200 apart gives 0.8.
    EXPECT_NEAR(msgpop->playback.volume, (1000 - apart) / 1000, 0.01);
    // Pan is the sideways distance over 400, negative to the left: Ann 200 to the left gives -0.5,
    // and from 400 on it stays at -1.
    EXPECT_NEAR(msgpop->playback.pan, std::max(-1.0, (annAt.x - bobAt.x) / 400), 0.01);

    ann.root().sounds.forgetPlayed();
    pressFloor(ann, {300, 520});
    // No time is played before this count, so the sound has to come with the press itself.
    EXPECT_EQ(ann.root().sounds.timesPlayed("setwaypoint"_sound), 1);
}

TEST_F(MarketRoomPlay, AQuickSecondPressOnTheFloorLeavesTheMarkerWhereTheAvatarGoes) {
    Seat& ann = inMarket("ann");
    ann.click("uibar.chatlog_btn");
    ann.root().sounds.forgetPlayed();
    const Point first{300, 520}, second{520, 520};
    pressFloor(ann, first);
    // Within the room's 200 ms between two walks: the second walk is not sent.
    pressFloor(ann, second);
    // The marker has to stay at x 300. At 520 it would promise a walk that nobody makes, as the
    // last check on the avatar shows. The refused press is silent too, which keeps the count at 1.
    const Node& marker = ann.get("room.runtarget");
    EXPECT_TRUE(marker.visible);
    EXPECT_NEAR(marker.x, first.x, 1);
    EXPECT_EQ(ann.root().sounds.timesPlayed("setwaypoint"_sound), 1);
    backend.play(5s);
    EXPECT_NEAR(avatarAt(ann, 1).x, first.x, 1);
}

TEST_F(MarketRoomPlay, ABubbleAtTheEdgeOfTheViewSlidesInWhole) {
    Seat& ann = inMarket("ann");
    Seat& bob = inMarket("bob");
    // Without this the test could pass with nothing to slide: a bubble 200 wide centred at 530
    // would reach 630, past the stage's edge at 600.
    ASSERT_GT(ann.get("room").toStage(avatarAt(ann, 2)).x, 520) << "bob stands by the right edge of ann's view";
    say(bob, "a line long enough to need the whole width of a bubble");
    backend.play(300ms);
    const Rect box = ann.get("room.bubbles.player_2.chat_disp.bg").stageBounds();
    EXPECT_GE(box.x, 0);
    EXPECT_LE(box.right(), 600);
}

TEST_F(MarketRoomPlay, TheScreensShowThePictureThatTheRoomNamesUntilItNamesTheNext) {
    Seat& ann = inMarket("ann");
    // Captures a patch of 100 by 60 from a screen, so that pictures are compared by their pixels.
    // It checks for a picture each time, since two blank screens would also be equal.
    const auto glass = [&](const char* screen) {
        const auto& shown = dynamic_cast<const market::BroadScreen&>(ann.get(std::string("room.band.") + screen));
        EXPECT_TRUE(shown.showsPicture()) << screen;
        return Image::capture(shown.screen, Rect::centred({100, 60}));
    };
    const Image first = glass("screen1");
    EXPECT_EQ(glass("screen2"), first);
    backend.play(50s);
    EXPECT_NE(glass("screen1"), first);
    EXPECT_EQ(glass("screen2"), glass("screen1"));
}

TEST_F(MarketRoomPlay, AnAwardComesInAlongTheTopCoveringNoControlInUse) {
    Seat& ann = inMarket("ann");
    // With a line in it the log is taller than its empty strip, so the award has more to keep
    // clear of.
    say(ann, "hello");
    ann.root().progress.addAchievement("ninjapro");
    backend.play(600ms);
    ASSERT_TRUE(ann.shows("a_mc"));
    // The comparison is exact, so the award must have come to rest within the 600 ms; a value from
    // midway would fail.
    EXPECT_EQ(ann.get("a_mc").y, 22.5);
    const Rect award = ann.get("a_mc").stageBounds();
    for (const char* control : {"chatlog", "leaveroom_btn", "uibar"}) {
        EXPECT_TRUE(award.intersected(ann.get(control).stageBounds()).empty()) << control;
    }
}

}  // namespace
}  // namespace pomvale::test
