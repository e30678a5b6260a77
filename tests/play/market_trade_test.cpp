#include "protocol/rooms/market_trade.h"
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
    /// Plays on, a frame at a time, until `done` holds.
    void playUntil(const std::function<bool()>& done, Millis limit = 5s) {
        for (Millis waited{0}; !done(); waited += 33ms) {
            ASSERT_LT(waited, limit) << "it never came";
            backend.frames(1);
        }
    }
    /// The room as the seat had it before the trade: at scale 1, no trade window and no private chat in view, the
    /// chat log back, and a press on the floor walks the own avatar (player `id`).
    void expectFreeRoom(Seat& seat, int id) {
        EXPECT_DOUBLE_EQ(seat.get("room").scaleX, 1);
        for (const char* window : {"tradewindow1", "tradewindow2", "dealwindow", "reqwindow"})
            EXPECT_FALSE(seat.shows(window)) << window;
        EXPECT_FALSE(seat.shows("privatechat") && seat.get("privatechat").y < 450);
        EXPECT_TRUE(seat.shows("chatlog"));
        const std::string avatar = "room.band.player_" + std::to_string(id);
        const double before = seat.get(avatar).x;
        const Point floor = seat.get("room").toStage({before - 120, 520 + kFeetHeight});
        seat.hover(floor);
        seat.frames(1);
        seat.click(floor);
        backend.play(3s);
        EXPECT_NE(seat.get(avatar).x, before) << "the floor takes presses";
    }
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

TEST_F(MarketTradePlay, TheConsentBoxLeavesBothFiguresInViewAndTheLeaveButtonWithinReach) {
    auto [ann, bob] = lockedIn("fez", "halo");
    for (Seat* seat : {&ann, &bob}) {
        ASSERT_TRUE(seat->shows("dealwindow"));
        const Rect box = seat->get("dealwindow").stageBounds();
        for (const char* figure : {"room.band.player_1.figure", "room.band.player_2.figure"})
            EXPECT_TRUE(box.intersected(seat->get(figure).stageBounds()).empty()) << figure;
        const Rect leave = seat->get("leaveroom_btn").stageBounds();
        for (const char* window : {"dealwindow", "tradewindow1", "tradewindow2"})
            EXPECT_TRUE(leave.intersected(seat->get(window).stageBounds()).empty()) << window;
    }
}

TEST_F(MarketTradePlay, AnAcceptRightAfterTheOwnLockKeepsTheUnlockButtonAway) {
    backend.give("ann", "fez");
    backend.give("bob", "halo");
    Seat& ann = inMarket("ann", {700, 520});
    Seat& bob = inMarket("bob", {780, 520});
    meet(ann, bob);
    pick(ann, "fez");
    pick(bob, "halo");
    lock(ann);
    const std::string bobs = ownWindow(bob);
    bob.click(bobs + ".lock_btn");
    playUntil([&] { return bob.shows("dealwindow"); });
    bob.click("dealwindow.accept_btn");
    backend.play(2s);  // past the moment at which the lock brings the unlock button
    EXPECT_FALSE(bob.shows(bobs + ".unlock_btn"));
}

TEST_F(MarketTradePlay, AnItemPickerOpenWhenTheTradeEndsGoesWithIt) {
    backend.give("ann", "fez");
    Seat& ann = inMarket("ann", {700, 520});
    Seat& bob = inMarket("bob", {780, 520});
    meet(ann, bob);
    ann.click(ownWindow(ann) + ".add_btn");
    backend.play(600ms);
    ASSERT_TRUE(ann.shows("items_table"));
    bob.click("leaveroom_btn");
    backend.play(1s);
    EXPECT_FALSE(ann.shows("items_table"));
    expectFreeRoom(ann, 1);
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

TEST_F(MarketTradePlay, ARefusedConsentSaysWhyAndLeavesTheTradeOpen) {
    auto [ann, bob] = lockedIn("fez", "halo");
    // The fez leaves Ann's vault between the lock and the consent.
    backend.take("ann", "fez");
    ann.click("dealwindow.accept_btn");
    bob.click("dealwindow.accept_btn");
    backend.play(2s);
    for (Seat* seat : {&ann, &bob}) {
        EXPECT_EQ(seat->takeAlert(), protocol::market::trade::kTradeFailed);
        EXPECT_FALSE(seat->shows("dealwindow"));
        EXPECT_TRUE(seat->shows("tradewindow1") && seat->shows("tradewindow2"));
        EXPECT_TRUE(seat->get("privatechat").y < 450);
    }
    EXPECT_EQ(items("bob"), Json::object({{"halo", 1}}));
    // The leave button of the private chat then ends it for both.
    ann.click("privatechat.leave_btn");
    backend.play(1s);
    expectFreeRoom(ann, 1);
    expectFreeRoom(bob, 2);
}

TEST_F(MarketTradePlay, ARequestWhoseAskerLeavesIsWithdrawn) {
    Seat& ann = inMarket("ann", {700, 520});
    Seat& bob = inMarket("bob", {780, 520});
    ann.hover(ann.centreOf("room.band.player_2"));
    ann.click("room.band.player_2");
    backend.play(500ms);
    ASSERT_TRUE(bob.shows("room.band.player_1.request_disp"));
    ann.click("leaveroom_btn");
    backend.play(1s);
    EXPECT_FALSE(bob.find("room.band.player_1"));
    expectFreeRoom(bob, 2);
    // Bob is free to be asked again.
    Seat& cat = inMarket("cat", {700, 520});
    cat.hover(cat.centreOf("room.band.player_2"));
    cat.click("room.band.player_2");
    backend.play(500ms);
    EXPECT_TRUE(bob.shows("room.band.player_3.request_disp"));
}

/// How far a trade has come when it ends.
enum class Step { JustOpened, OffersMade, OneLocked, AtConsent };
/// Why it ends. Ann asked, Bob accepted. A game that is closed or loses its connection is gone for the server
/// alike: it hears no more from it.
enum class Cause { BobLeavesTheRoom, BobsGameDies, BobCancels, AnnCancels };

struct Ending {
    Step step;
    Cause cause;
};

class MarketTradeEnding : public MarketTradePlay, public testing::WithParamInterface<Ending> {};

TEST_P(MarketTradeEnding, LeavesBothScreensAsBeforeTheTrade) {
    const auto [step, cause] = GetParam();
    backend.give("ann", "fez");
    backend.give("bob", "halo");
    Seat& ann = inMarket("ann", {700, 520});
    Seat& bob = inMarket("bob", {780, 520});
    ann.hover(ann.centreOf("room.band.player_2"));
    ann.click("room.band.player_2");
    backend.play(500ms);
    bob.click("room.band.player_1.request_disp.accept_btn");
    // The trade opens once Ann has walked up to Bob; its camera move is still to come.
    playUntil([&] { return ann.shows("tradewindow1") && bob.shows("tradewindow1"); });
    if (step != Step::JustOpened) {
        backend.play(1s);
        pick(ann, "fez");
        pick(bob, "halo");
    }
    if (step == Step::OneLocked || step == Step::AtConsent) lock(ann);
    if (step == Step::AtConsent) {
        lock(bob);
        ASSERT_TRUE(ann.shows("dealwindow"));
        ann.click("dealwindow.accept_btn");
        backend.play(100ms);
    }
    // A player presses the private chat's leave button once it has come up from under the bar.
    const auto cancel = [&](Seat& seat) {
        playUntil([&] { return seat.centreOf("privatechat.leave_btn").y < 400; });
        seat.click("privatechat.leave_btn");
    };
    switch (cause) {
        case Cause::BobLeavesTheRoom: bob.click("leaveroom_btn"); break;
        case Cause::BobsGameDies: kill(bob); break;
        case Cause::BobCancels: cancel(bob); break;
        case Cause::AnnCancels: cancel(ann); break;
    }
    // The server hears of a game that is gone once it has been silent for long.
    backend.play(cause == Cause::BobsGameDies ? 30s : 2s);
    expectFreeRoom(ann, 1);
    if (cause == Cause::BobCancels || cause == Cause::AnnCancels) expectFreeRoom(bob, 2);
    EXPECT_EQ(items("ann"), Json::object({{"fez", 1}}));
    EXPECT_EQ(items("bob"), Json::object({{"halo", 1}}));
}

std::vector<Ending> everyEnding() {
    std::vector<Ending> endings;
    for (const Step step : {Step::JustOpened, Step::OffersMade, Step::OneLocked, Step::AtConsent}) {
        for (const Cause cause : {Cause::BobLeavesTheRoom, Cause::BobsGameDies, Cause::BobCancels, Cause::AnnCancels})
            endings.push_back({step, cause});
    }
    return endings;
}

std::string nameOf(const testing::TestParamInfo<Ending>& info) {
    constexpr const char* kSteps[] = {"JustOpened", "OffersMade", "OneLocked", "AtConsent"};
    constexpr const char* kCauses[] = {"BobLeavesTheRoom", "BobsGameDies", "BobCancels", "AnnCancels"};
    return std::string(kSteps[static_cast<int>(info.param.step)]) + "_" + kCauses[static_cast<int>(info.param.cause)];
}

INSTANTIATE_TEST_SUITE_P(EachStepAndCause, MarketTradeEnding, testing::ValuesIn(everyEnding()), nameOf);

}  // namespace
}  // namespace pomvale::test
