#include "catalog/market_map.h"
#include "play/meeting_place.h"

namespace pomvale::test {
namespace {

using catalog::market::kFeetHeight;

/// Two real games that meet on the market square and trade face to face.
class MarketTradePlay : public MeetingPlace {
protected:
    Seat& inMarket(const std::string& name, Point feet) {
        Seat& seat = inListedRoom(name, "mr_a");
        // In steps that stay in view, as the camera follows.
        for (const double x : {feet.x - 200, feet.x}) {
            seat.click(seat.get("room").toStage({x, feet.y}));
            backend.play(5s);
        }
        return seat;
    }
    /// Ann asks from the paving, Bob accepts, and the two stand face to face with their windows open.
    void meet(Seat& ann, Seat& bob) {
        ann.hover(ann.centreOf("room.band.player_2"));
        ann.click("room.band.player_2");
        backend.play(500ms);
        ASSERT_TRUE(ann.shows("reqwindow"));
        ASSERT_TRUE(bob.shows("room.band.player_1.request_disp"));
        bob.click("room.band.player_1.request_disp.accept_btn");
        backend.play(3s);
    }
    /// The window that the seat's own offer is in.
    static std::string ownWindow(Seat& seat) {
        for (const std::string window : {"tradewindow1", "tradewindow2"}) {
            if (seat.shows(window + ".add_btn")) return window;
        }
        return "";
    }
    void pick(Seat& seat, const std::string& item) {
        seat.click(ownWindow(seat) + ".add_btn");
        backend.play(600ms);
        seat.click("items_table.cont." + item);
        backend.play(300ms);
    }
    void lock(Seat& seat) {
        seat.click(ownWindow(seat) + ".lock_btn");
        backend.play(1500ms);
    }
    /// Ann and Bob, each given one item, meet on the paving and both lock in their offer of it.
    std::pair<Seat&, Seat&> lockedIn(const std::string& annItem, const std::string& bobItem) {
        backend.give("ann", annItem);
        backend.give("bob", bobItem);
        Seat& ann = inMarket("ann", {700, 520});
        Seat& bob = inMarket("bob", {780, 520});
        meet(ann, bob);
        pick(ann, annItem);
        pick(bob, bobItem);
        lock(ann);
        lock(bob);
        return {ann, bob};
    }
    Json items(const std::string& name) { return backend.dump(name)["items"]; }
};

TEST_F(MarketTradePlay, TheRequestBubbleLeansOutToTheSideTheAskerFacesWithItsTailToTheHead) {
    Seat& bob = inMarket("bob", {700, 520});
    Seat& ann = inMarket("ann", {780, 520});  // walked right, so facing right
    ann.hover(ann.centreOf("room.band.player_1"));
    ann.click("room.band.player_1");
    backend.play(500ms);
    ASSERT_TRUE(bob.shows("room.band.player_2.request_disp"));
    const Node& bubble = bob.get("room.band.player_2.request_disp");
    EXPECT_GT(bubble.x, 0);
    const Rect tail = bob.get("room.band.player_2.request_disp.tail").stageBounds();
    const Node& asker = bob.get("room.band.player_2");
    EXPECT_NEAR(tail.x, bob.get("room").toStage({asker.x, asker.y}).x, 2) << "the tail ends over the asker";
}

TEST_F(MarketTradePlay, ATradeOfStacksForAnItemLeavesBothVaultsExactlyAsTraded) {
    backend.give("ann", "fez", 3);
    backend.give("ann", "halo");
    backend.give("bob", "ninjakick");
    Seat& ann = inMarket("ann", {700, 520});
    Seat& bob = inMarket("bob", {780, 520});
    bob.click("uibar.chatlog_btn");  // Bob puts his log away
    meet(ann, bob);
    for (Seat* seat : {&ann, &bob}) {
        EXPECT_TRUE(seat->shows("tradewindow1") && seat->shows("tradewindow2"));
        EXPECT_TRUE(seat->sees("YOUR OFFER"));
        EXPECT_FALSE(seat->shows("chatlog")) << "the offers take the log's place";
    }
    EXPECT_TRUE(ann.sees("BOB'S OFFER"));

    // Two quick changes and a lock: what the window shows is what is traded.
    pick(ann, "fez");
    pick(ann, "halo");
    ann.hover(ann.centreOf(ownWindow(ann) + ".itemcont.item_0"));
    ann.click(ownWindow(ann) + ".itemoptions.add_btn");
    ann.click(ownWindow(ann) + ".itemoptions.add_btn");
    pick(bob, "ninjakick");
    lock(ann);
    lock(bob);
    ASSERT_TRUE(ann.shows("dealwindow"));
    ann.click("dealwindow.accept_btn");
    bob.click("dealwindow.accept_btn");
    backend.settle();
    backend.play(500ms);
    backend.play(3s);
    EXPECT_FALSE(ann.shows("dealwindow"));
    EXPECT_EQ(items("ann"), Json::object({{"ninjakick", 1}}));
    EXPECT_EQ(items("bob"), Json::object({{"fez", 3}, {"halo", 1}}));
    // The trade closes by itself, and the floor is the players' again.
    for (Seat* seat : {&ann, &bob}) EXPECT_FALSE(seat->shows("privatechat") && seat->get("privatechat").y < 450);
    EXPECT_TRUE(ann.shows("chatlog"));
    EXPECT_FALSE(bob.shows("chatlog")) << "as he had it";
}

TEST_F(MarketTradePlay, TheLeftWindowsPadlockStaysClearOfTheRoomsLeaveButton) {
    auto [ann, bob] = lockedIn("fez", "halo");
    for (Seat* seat : {&ann, &bob}) {
        ASSERT_TRUE(seat->shows("tradewindow1.bg.padlock"));
        const Rect padlock = seat->get("tradewindow1.bg.padlock").stageBounds();
        EXPECT_TRUE(padlock.intersected(seat->get("leaveroom_btn").stageBounds()).empty());
    }
}

TEST_F(MarketTradePlay, AGameKilledDuringTheTradeLosesNothingAndFreesTheOther) {
    auto [ann, bob] = lockedIn("fez", "ninjakick");
    ann.click("dealwindow.accept_btn");
    backend.play(200ms);
    kill(bob);
    backend.play(60s);  // long enough for the server to notice the silence
    EXPECT_EQ(items("ann"), Json::object({{"fez", 1}}));
    EXPECT_EQ(items("bob"), Json::object({{"ninjakick", 1}}));
    EXPECT_FALSE(ann.shows("dealwindow"));
    // Cancelling gave the map back: a press on the floor walks again.
    const double before = ann.get("room.band.player_1").x;
    ann.click(ann.get("room").toStage({640, 520 + kFeetHeight}));
    backend.play(3s);
    EXPECT_NE(ann.get("room.band.player_1").x, before);
}

}  // namespace
}  // namespace pomvale::test
