/*
 * Drives the bidding window with simulated clicks and text, and the auction stand with a simulated
 * clock. The window asks for the standing bid and hands over new ones through callbacks that the
 * fixture fills in. The stand is told of the auction's events by direct calls, and its labels are
 * read back as time moves on.
 */
#include <gmock/gmock.h>

#include "market/auction/auction_stand.h"
#include "market/auction/bidding_window.h"
#include "support/test_stage.h"

namespace pomvale::market {
namespace {

class BiddingWindowTest : public test::StageTest {
protected:
    BiddingWindow& window = stage.add<BiddingWindow>("window", {300, 225});
    long long standing = 50;
    std::vector<long long> sent;

    BiddingWindowTest() {
        // The callback reads the member when it is called, so a test can change the standing bid
        // in the middle and type again.
        window.standingBid = [this] { return standing; };
        window.placeBid = [this](long long amount) { sent.push_back(amount); };
        window.balance = 120.37;
    }
    void type(const std::string& text) {
        // The click gives the field the focus that fed text goes to. Clearing it first keeps the
        // earlier case's digits out.
        click(window.bid_txt.toStage({0, 0}));
        window.bid_txt.setText("");
        stage.feedText(text);
    }
};

TEST_F(BiddingWindowTest, ABidMustBeatTheStandingOneAndStayWithinTheBalance) {
    // The standing bid is 50 and the balance 120.37, so whole amounts from 51 to 120 are valid.
    // Leading zeros are removed from the shown text, but a refused amount stays as typed.
    const std::tuple<std::string, BidLook, bool, std::string> cases[] = {
        {"50", BidLook::Invalid, false, "50"}, {"51", BidLook::Valid, true, "51"},
        {"120", BidLook::Valid, true, "120"},  {"121", BidLook::Invalid, false, "121"},
        {"0070", BidLook::Valid, true, "70"},  {"999999999", BidLook::Invalid, false, "999999999"},
    };
    for (const auto& [typed, look, button, shown] : cases) {
        type(typed);
        EXPECT_EQ(window.bidLook(), look) << typed;
        EXPECT_EQ(window.bid_btn.visible, button) << typed;
        EXPECT_EQ(window.bid_txt.text(), shown) << typed;
    }
    // With no bid yet, any whole amount from 1 up is a bid.
    standing = 0;
    type("0");
    EXPECT_FALSE(window.bid_btn.visible);
    type("1");
    EXPECT_TRUE(window.bid_btn.visible);
}

TEST_F(BiddingWindowTest, ABidFreezesTheWindowUntilItIsReset) {
    type("60");
    click(window.bid_btn.toStage({0, 0}));
    // The second click lands on a frozen window and must not send the bid again.
    click(window.bid_btn.toStage({0, 0}));
    EXPECT_THAT(sent, testing::ElementsAre(60));
    EXPECT_TRUE(window.frozen());
    EXPECT_FALSE(window.bid_txt.editable);
    window.reset();
    EXPECT_FALSE(window.frozen());
    EXPECT_EQ(window.bid_txt.text(), "0");
    EXPECT_EQ(window.bidLook(), BidLook::Neutral);
}

class AuctionStandTest : public test::StageTest {
protected:
    Random random{7};
    AuctionStand& stand = stage.add<AuctionStand>("stand", {300, 300}, random);
    void wait(Millis time) { scheduler.advanceTo(scheduler.now() + time); }
};

TEST_F(AuctionStandTest, CountsDownFromTheWallClockAndANewWaitReplacesTheOld) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The value stays blank until the first
    // tick, which shows one second less.
    stand.await(3725);
    EXPECT_EQ(stand.value_txt.text(), "");
    EXPECT_EQ(stand.bidder_txt.text(), "Next Auction");
    wait(1000ms);
    EXPECT_EQ(stand.value_txt.text(), "01:02:04");
    stand.await(5);
    wait(1000ms);
    EXPECT_EQ(stand.value_txt.text(), "00:00:04");
    // Eleven seconds have passed on a wait of five, so the clock must stop at zero and not go
    // negative.
    wait(10s);
    EXPECT_EQ(stand.value_txt.text(), "00:00:00");
    EXPECT_EQ(AuctionStand::doubleDigit("123"), "23");
    EXPECT_EQ(AuctionStand::doubleDigit("7"), "07");
}

TEST_F(AuctionStandTest, TheBubbleStaysThreeSecondsAfterTheLastWord) {
    stand.say("Welcome!");
    wait(2000ms);
    // The second text comes at 2000 ms and moves the hiding from 3000 to 5000. The bubble must
    // therefore still show at 4500 and be gone at 5100.
    stand.say("Bid now!");
    wait(2500ms);
    EXPECT_TRUE(stand.bubble.visible);
    wait(600ms);
    EXPECT_FALSE(stand.bubble.visible);
}

TEST_F(AuctionStandTest, ShowsTheItemTheBidsAndTheSale) {
    stand.startAuction();
    EXPECT_EQ(stand.value_txt.text(), "WELCOME");
    // Walking in takes time, so he counts as present after this second; the walk off below needs
    // the same wait.
    wait(1s);
    EXPECT_TRUE(stand.present());
    stand.newItem("wings");
    EXPECT_EQ(stand.value_txt.text(), "BID NOW!");
    EXPECT_EQ(stand.bidder_txt.text(), "No bids, yet");
    EXPECT_EQ(stand.item_disp.item_name(), "wings");
    stand.update("ann", 30);
    // The sale takes no name: the stand shows the bidder from the last update.
    stand.sold();
    EXPECT_EQ(stand.value_txt.text(), "SOLD TO");
    EXPECT_EQ(stand.bidder_txt.text(), "ann");
    stand.endAuction(300);
    wait(1s);
    EXPECT_EQ(stand.item_disp.item_name(), "");
    EXPECT_FALSE(stand.present()) << "he has walked off";
}

}  // namespace
}  // namespace pomvale::market
