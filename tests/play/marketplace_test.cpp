/*
 * Brings several traders into the marketplace from the room list and checks what each of them sees
 * of the others. The fixture wraps the recurring actions: entering by a room's button, posting an
 * offer, and typing a chat line. Rights, passes and deal counts are set on the backend before a
 * player joins, so that the game starts with them. The tests follow offers, private and public
 * chat, the rest after a deal, staff commands, the limits on entering a room, and the ways out of
 * it.
 */
#include "protocol/rooms/marketplace.h"
#include "figure/item_picture.h"
#include "marketplace/trading_screen.h"
#include "play/meeting_place.h"
#include "protocol/web/admin.h"
#include "protocol/web/service.h"
#include "shell/game_root.h"

namespace pomvale::test {
namespace {

using shell::Frame;
using testing::HasSubstr;
using testing::Not;
namespace wire = protocol::marketplace;

/// Traders in the marketplaces, joined from the room list.
class MarketplacePlay : public MeetingPlace {
protected:
    // The button chooses the room: the default leads to sector A, and the plus rooms have buttons
    // of their own.
    Seat& inMarketplace(const std::string& name, const std::string& button = "mp_a_btn") {
        return inListedRoom(name, button, 300ms);
    }
    void postOffer(Seat& seat, const std::string& item) {
        seat.click("make_offer_btn");
        backend.play(300ms);
        ASSERT_TRUE(seat.shows("windows.items_table"));
        seat.click("windows.items_table.cont." + item);
        backend.play(300ms);
    }
    // Types a line and sends it with Enter. Whether it went out can be read from the input, which
    // keeps a refused text.
    static void say(Seat& seat, std::string_view text) {
        seat.fill("chat_input", text);
        seat.tap(Key::Enter);
    }
    // Works only while the seat is on the trading screen, since the result is dereferenced at
    // once.
    static marketplace::TradingScreen& screen(Seat& seat) { return *seat.root().screen<marketplace::TradingScreen>(); }
    // The text as it is displayed, with the colour tags applied. The lines of the chat window
    // still contain them.
    static std::string chat(Seat& seat) { return seat.text("chat_w.chat_txt"); }
};

TEST_F(MarketplacePlay, AnOfferThatOneTraderPostsIsSeenByTheOthersAndGoesWhenWithdrawn) {
    backend.give("ann", "fez");
    Seat& ann = inMarketplace("ann");
    Seat& bob = inMarketplace("bob");
    EXPECT_EQ(ann.root().frame(), Frame::kTrading);
    EXPECT_EQ(ann.text("sector_txt"), "Sector A");
    EXPECT_EQ(ann.text("maxdeals_txt"), "(0 deals of 10)");
    EXPECT_TRUE(bob.shows("offers_w.empty_txt"));

    postOffer(ann, "fez");
    EXPECT_TRUE(ann.shows("offers_w.mine"));
    // One offer at a time: the button to make one is away while the trader's own is standing.
    EXPECT_FALSE(ann.shows("make_offer_btn"));
    EXPECT_EQ(bob.text("offers_w.view.cont.offer0.bg.name_txt"), "ann");
    // The cast throws if the picture is of another type, and the test fails there.
    EXPECT_EQ(dynamic_cast<figure::outfit_disp&>(bob.get("offers_w.view.cont.offer0.bg.item_mc")).item_name(), "fez");
    EXPECT_FALSE(bob.shows("offers_w.empty_txt"));

    // A third trader sees the offer from the list of those present, and the counter counts records less two.
    Seat& cat = inMarketplace("cat");
    EXPECT_EQ(cat.text("offers_w.view.cont.offer0.bg.name_txt"), "ann");
    say(bob, "hello");
    backend.play(300ms);
    // Three traders are present, so the counter shows 3 - 2 = 1.
    EXPECT_EQ(cat.text("online_txt"), "ONLINE TRADERS 1");

    ann.click("offers_w.mine.close_offer_btn");
    backend.play(300ms);
    EXPECT_TRUE(ann.shows("make_offer_btn"));
    for (Seat* seat : {&bob, &cat}) EXPECT_FALSE(seat->find("offers_w.view.cont.offer0")) << "the offer stays";
}

TEST_F(MarketplacePlay, ABuyerWhoTakesAnOfferTalksPrivatelyWithTheSellerAndOthersSeeTheSellerBusy) {
    backend.give("ann", "fez");
    Seat& ann = inMarketplace("ann");
    Seat& bob = inMarketplace("bob");
    Seat& cat = inMarketplace("cat");
    // This line is the public text that must come back when the private chat ends.
    say(cat, "before the trade");
    backend.play(300ms);
    postOffer(ann, "fez");

    bob.click("offers_w.view.cont.offer0.bg");
    backend.play(300ms);
    EXPECT_EQ(ann.text("offers_w.mine.trade_actions.partner.name_txt"), "bob");
    EXPECT_FALSE(ann.shows("offers_w.mine.close_offer_btn")) << "an engaged offer cannot be withdrawn";
    EXPECT_TRUE(cat.shows("offers_w.view.cont.offer0.ov"));
    for (Seat* seat : {&ann, &bob}) EXPECT_THAT(chat(*seat), HasSubstr("You are now in a private chat with "));

    // Cat has already spoken once, and a sender has to wait five seconds between lines. Without
    // this pause her next line might be held back, and its absence from the private chat would
    // prove nothing.
    backend.play(5s);
    say(bob, "two fez for it?");
    say(cat, "public while they trade");
    backend.play(300ms);
    for (Seat* seat : {&ann, &bob}) {
        EXPECT_THAT(chat(*seat), HasSubstr("bob: two fez for it?"));
        EXPECT_THAT(chat(*seat), Not(HasSubstr("public while they trade")));
    }
    // The privacy holds in both directions: the onlooker does not read the pair's words either.
    EXPECT_THAT(chat(cat), Not(HasSubstr("two fez")));

    // The seller turns the buyer away: the public text that stood before comes back, the later line does not.
    ann.click("offers_w.mine.trade_actions.partner.no_btn");
    backend.play(300ms);
    EXPECT_EQ(bob.takeAlert(), "Your trading-partner is uninterested!");
    // Compared as a whole text, so neither the private lines nor the public line they missed may
    // remain.
    for (Seat* seat : {&ann, &bob}) EXPECT_EQ(chat(*seat), "cat: before the trade");
    EXPECT_TRUE(ann.shows("offers_w.mine.close_offer_btn"));
    EXPECT_FALSE(cat.shows("offers_w.view.cont.offer0.ov"));
}

TEST_F(MarketplacePlay, AfterADealTheCounterCountsItAndTheMakeOfferButtonRestsFiveSeconds) {
    backend.give("ann", "fez");
    // The clock counts milliseconds and this field takes seconds. Dating the last visit to now
    // lets the nine deals stand as today's.
    backend.set("ann", "last_played", Json(static_cast<double>(backend.unixTime().count()) / 1000));
    backend.set("ann", "deals_today", 9);
    Seat& ann = inMarketplace("ann");
    Seat& bob = inMarketplace("bob");
    postOffer(ann, "fez");
    bob.click("offers_w.view.cont.offer0.bg");
    backend.play(1s);
    bob.click("windows.ctr_w.ok_btn");  // an empty counter-offer is one too
    backend.play(600ms);
    ann.click("offers_w.mine.trade_actions.partner.yes_btn");
    backend.play(600ms);
    // While the consent is pending, the screen is covered and the way back is hidden, so the
    // seller cannot walk out of the deal.
    EXPECT_TRUE(ann.shows("trading_ov"));
    EXPECT_FALSE(ann.shows("back_btn"));
    for (Seat* seat : {&ann, &bob}) seat->click("windows.consent_w.ok_btn");
    backend.settle();
    backend.play(300ms);

    // Nine deals from before and this one make ten.
    EXPECT_EQ(ann.text("maxdeals_txt"), "(10 deals of 10)");
    EXPECT_THAT(ann.root().account.stats->achievements, testing::Contains("dealer"));
    EXPECT_FALSE(ann.shows("trading_ov"));
    EXPECT_TRUE(ann.shows("back_btn"));
    // The flag outlasts the deal. It is cleared by a later look of the coin watch, not by the end
    // of the exchange.
    EXPECT_TRUE(screen(ann).doingTrade());
    EXPECT_FALSE(dynamic_cast<ui::Button&>(ann.get("make_offer_btn")).enabled());
    // 300 ms after the deal the display still says 5, and a second later it says 4. After 5.4 s in
    // all the button works again, and nine more seconds bring the total to 14.4 s, just past the
    // next look of the coin watch.
    EXPECT_EQ(ann.text("offer_lock_disp.sec_txt"), "5");
    backend.play(1s);
    EXPECT_EQ(ann.text("offer_lock_disp.sec_txt"), "4");
    backend.play(4100ms);
    EXPECT_TRUE(dynamic_cast<ui::Button&>(ann.get("make_offer_btn")).enabled());
    EXPECT_FALSE(ann.shows("offer_lock_disp"));
    backend.play(9s);
    EXPECT_FALSE(screen(ann).doingTrade()) << "the coin watch looks again 14 s after the trade";
}

TEST_F(MarketplacePlay, ChatKeepsItsLengthsMarkupRuleAndThrottle) {
    Seat& ann = inMarketplace("ann");
    Seat& bob = inMarketplace("bob");
    // Level 2 marks staff in these tests, and lets cat use the markup that is refused to ann.
    backend.set("cat", "mp_permissions", 2);
    Seat& cat = inMarketplace("cat");

    // One character is too short and 601 are too many. The third text has a fitting length and is
    // refused for its markup.
    for (const std::string& refused : {std::string("x"), std::string(601, 'y'), std::string("a <b>b</b>")}) {
        say(ann, refused);
        EXPECT_EQ(ann.text("chat_input"), refused) << "a refused text stays in the input";
    }
    // The longest text that is allowed. It goes out directly after three refusals, so a refused
    // text does not start the wait.
    say(ann, std::string(600, 'z'));
    say(ann, "too soon");
    EXPECT_EQ(ann.text("chat_input"), "too soon");
    backend.play(1100ms);
    EXPECT_EQ(ann.text("chat_lock_disp.sec_txt"), "4");
    say(cat, "<font color='#00FF00'>staff</font> & <b>co</b>");
    backend.play(300ms);
    EXPECT_THAT(chat(bob), HasSubstr("ann: " + std::string(600, 'z')));
    // The font tag is applied and disappears from the text, while the ampersand and the bold tag
    // are shown as they were typed.
    EXPECT_THAT(chat(bob), HasSubstr("cat: staff & <b>co</b>"));
    EXPECT_THAT(chat(bob), Not(HasSubstr("too soon")));

    // A muted sender's public lines are skipped.
    bob.root().chat_mutes["simpleann"] = true;
    // Ann's wait is over by now, so it is the mute that keeps her line away and not the throttle.
    backend.play(5s);
    say(ann, "unheard");
    backend.play(300ms);
    EXPECT_THAT(chat(bob), Not(HasSubstr("unheard")));

    // A click makes the box tall, and another short again.
    bob.click("chat_w");
    EXPECT_EQ(bob.get("chat_w").currentFrame(), 2);
    EXPECT_TRUE(bob.shows("chat_w.tall_txt"));
    bob.click("chat_w");
    EXPECT_EQ(bob.get("chat_w").currentFrame(), 1);
}

TEST_F(MarketplacePlay, TheServerSpeaksToTradersForItsStaffAndItsOperator) {
    backend.set("mod", "mp_permissions", 2);
    backend.set("boss", "mp_permissions", 1);
    // Given before she enters, so it must not flash on her screen.
    backend.give("ann", "halo");
    Seat& mod = inMarketplace("mod");
    Seat& ann = inMarketplace("ann");
    Seat& bob = inMarketplace("bob");

    // A moderator's "/say" is a line of the server's own; anybody else's is a chat line like any other.
    say(mod, "/say Be nice");
    backend.play(300ms);
    EXPECT_EQ(mod.text("chat_input"), "");
    for (Seat* seat : {&mod, &ann, &bob}) EXPECT_THAT(chat(*seat), HasSubstr("Admin MSG: Be nice"));
    // The command itself must not show up as a line from the moderator.
    EXPECT_THAT(chat(bob), Not(HasSubstr("mod: ")));
    // Sent 300 ms after the last command and answered all the same, so commands do not wait for
    // the chat's throttle.
    say(mod, "/kick nobody");
    backend.play(300ms);
    EXPECT_EQ(screen(mod).chat.chat_w.lines().back(), "<font color='#FFCB2E'>Nobody of that name is here.</font>")
        << "the answer to the command, as one line";
    // The same words from a trader without rights reach the others as plain chat.
    say(ann, "/say Free coins");
    backend.play(300ms);
    EXPECT_THAT(chat(bob), HasSubstr("ann: /say Free coins"));
    EXPECT_THAT(chat(bob), Not(HasSubstr("Admin MSG: Free coins")));

    // The operator's give, from outside the server, flashes the item on the receiver's screen only; one from before
    // the visit is only in the vault.
    EXPECT_FALSE(ann.find("recieveditem_w"));
    backend.give("ann", "fez");
    backend.play(1500ms);
    ASSERT_TRUE(ann.find("recieveditem_w"));
    EXPECT_EQ(dynamic_cast<figure::outfit_disp&>(ann.get("recieveditem_w.item_mc")).item_name(), "fez");
    EXPECT_FALSE(bob.find("recieveditem_w"));

    // An admin suspends a trader, whose game says so and ends.
    Seat& boss = join("boss");
    // The request carries the admin's own token and names the player to suspend. It goes over the
    // web service, so the admin need not be in the room.
    boss.root().client.web.get(
        boss.root(), protocol::admin::kSuspendPath,
        {{protocol::admin::kUserIdKey, "simplebob"}, {protocol::web::kAccessTokenKey, boss.root().access_token}});
    backend.play(1s);
    EXPECT_EQ(bob.root().frame(), Frame::kSuspended);
    EXPECT_TRUE(bob.sees("suspended"));
    // The suspended screen explains the end by itself, and no alert about a lost connection may
    // come on top of it.
    EXPECT_EQ(bob.takeAlert(), "");
    EXPECT_EQ(ann.root().frame(), Frame::kTrading);
}

TEST_F(MarketplacePlay, TheRoomListKeepsThePassGatesAndThePlusLook) {
    const Json today(static_cast<double>(backend.unixTime().count()) / 1000);
    // Both have made twelve deals, above the ten of a day, so the pass is the one difference
    // between them.
    for (const char* name : {"ann", "bob"}) {
        backend.set(name, "last_played", today);
        backend.set(name, "deals_today", 12);
    }
    Seat& ann = join("ann");
    openRoomList(ann);
    ann.click("cmc.mpplus_b_btn");
    // The two refusals have different reasons: the plus room asks for a pass, and the ordinary
    // room turns her away for her deals.
    EXPECT_EQ(ann.takeAlert(), wire::kNeedPassPlus);
    ann.click("cmc.mp_b_btn");
    EXPECT_EQ(ann.takeAlert(), wire::kNeedPassDeals);
    EXPECT_EQ(ann.root().frame(), Frame::kMenu);

    // The pass is an item in the vault. With it, the same twelve deals are no obstacle.
    backend.give("bob", std::string(wire::kTradingPass));
    Seat& bob = inMarketplace("bob", "mpplus_c_btn");
    ASSERT_EQ(bob.root().frame(), Frame::kTrading);
    EXPECT_EQ(bob.text("sector_txt"), "Sector C");
    EXPECT_EQ(bob.text("maxdeals_txt"), "(unlimited deals)");
    // Frame 2 of these parts is the look of the plus rooms.
    for (const char* part : {"bg", "title", "offers_w.bg"}) EXPECT_EQ(bob.get(part).currentFrame(), 2) << part;
    EXPECT_FALSE(bob.shows("maxdeals_ov"));
}

TEST_F(MarketplacePlay, EveryWayOutTakesTheScreensWindowsAndTimersAlong) {
    backend.give("cat", "fez");
    Seat& ann = inMarketplace("ann");
    Seat& bob = inMarketplace("bob");
    // Speaking starts the countdown in the chat, so ann leaves while it is still running.
    say(ann, "bye soon");
    ann.click("back_btn");
    backend.play(300ms);
    EXPECT_EQ(ann.root().frame(), Frame::kMenu);
    EXPECT_EQ(ann.takeAlert(), "") << "a leave that the player asked for is no lost connection";
    EXPECT_THAT(chat(bob), HasSubstr("ann: bye soon"));
    EXPECT_FALSE(bob.find("traders_list.scroll_cont.pcont.player1"));

    // A lost connection leaves the item picker and the countdown behind neither.
    Seat& cat = inMarketplace("cat");
    // This sets the scene for the lost connection: a countdown is running and a picker is open
    // when the server goes away.
    say(cat, "hi");
    cat.click("make_offer_btn");
    backend.play(300ms);
    ASSERT_TRUE(cat.shows("windows.items_table"));
    backend.stop();
    backend.play(300ms);
    EXPECT_EQ(cat.root().frame(), Frame::kMenu);
    // Unlike a leave by the player's own press, this one has to be explained.
    EXPECT_EQ(cat.takeAlert(), "Disconnected from Server");
    EXPECT_FALSE(cat.find("items_table"));
    EXPECT_FALSE(cat.find("chat_lock_disp"));
}

}  // namespace
}  // namespace pomvale::test
