/*
 * Plays an auction at a market stand with several players and compares what each of them sees with
 * the trade cash and items stored. For the bidding, accounts are opened in the store before anyone
 * enters; then each player presses the stand, which opens the bidding window, and bids through it.
 * The stand's screen is common to the room, so one player's bid is read on another's view, while
 * the bidding window shows each player's own state.
 */
#include "figure/item_picture.h"
#include "play/market_games_playground.h"

namespace pomvale::test {
namespace {

/// Players at the auction stand of a bidding room.
class MarketAuctionPlay : public MarketGamesPlay {
protected:
    Seat& atStand(const std::string& name) {
        Seat& seat = inRoom(name, "br_a");
        press(seat, "bidspot_0");
        backend.play(1s);
        return seat;
    }
    void bid(Seat& seat, const std::string& amount) {
        seat.fill("biddingwindow.bid_txt", amount);
        // The window judges the amount as typed and hides the button for one it refuses, so it
        // gets two frames before the click.
        backend.frames(2);
        seat.click("biddingwindow.bid_btn");
        backend.play(500ms);
    }
    bool owns(const std::string& name, const std::string& item) { return backend.dump(name)["items"].has(item); }
};

TEST_F(MarketAuctionPlay, OnlyTheWinnerPaysAndABidderWhoLeftShowsNoName) {
    for (const std::string name : {"ann", "bob", "cat"}) openAccount(name, 100);
    Seat& ann = atStand("ann");
    Seat& bob = atStand("bob");
    ASSERT_TRUE(ann.shows("biddingwindow"));
    EXPECT_EQ(ann.text("room.band.bidspot_0.stand.bidscreen.bidder_txt"), "Next Auction");
    backend.play(1s);
    // The countdown is below five minutes here, so the 300 s that follow run past its end.
    EXPECT_THAT(ann.text("room.band.bidspot_0.stand.bidscreen.value_txt"), testing::StartsWith("00:04:"));

    // The next auction: the auctioneer comes, and the first item goes on sale.
    backend.play(300s);
    EXPECT_EQ(ann.text("room.band.bidspot_0.stand.bidscreen.value_txt"), "BID NOW!");
    // The item on sale is not known beforehand and is read from the picture on the stand; the cast
    // throws if that clip is of another type.
    const std::string item =
        dynamic_cast<figure::outfit_disp&>(ann.get("room.band.bidspot_0.stand.item_disp")).item_name();
    ASSERT_FALSE(item.empty());
    EXPECT_EQ(ann.text("room.band.bidspot_0.stand.bubble.txt"), "Up for sale: " + item + "!")
        << "the auctioneer names it";
    EXPECT_EQ(ann.text("biddingwindow.tc_txt"), "100 TC");

    bid(ann, "150");
    EXPECT_FALSE(ann.shows("biddingwindow.bid_btn")) << "more than the balance";
    bid(ann, "10");
    EXPECT_TRUE(ann.shows("biddingwindow.checkanim"));
    EXPECT_EQ(bob.text("room.band.bidspot_0.stand.bidscreen.value_txt"), "10 TC");
    EXPECT_EQ(bob.text("room.band.bidspot_0.stand.bidscreen.bidder_txt"), "ann");
    bid(bob, "10");
    EXPECT_FALSE(bob.shows("biddingwindow.bid_btn")) << "not above the standing bid";
    bid(bob, "20");
    EXPECT_TRUE(bob.shows("biddingwindow.checkanim"));
    EXPECT_FALSE(ann.shows("biddingwindow.checkanim")) << "outbid, the window is free again";
    EXPECT_EQ(ann.text("biddingwindow.bid_txt"), "0");

    // Bob goes; one who comes now sees his bid without a name.
    bob.click("leaveroom_btn");
    backend.play(1s);
    Seat& cat = atStand("cat");
    backend.play(1s);
    EXPECT_EQ(cat.text("room.band.bidspot_0.stand.bidscreen.value_txt"), "20 TC");
    EXPECT_EQ(cat.text("room.band.bidspot_0.stand.bidscreen.bidder_txt"), "");

    bid(ann, "30");
    // Nobody answers the 30, so this wait lets the sale run out.
    backend.play(21s);
    ann.shot();
    EXPECT_EQ(ann.text("room.band.bidspot_0.stand.bidscreen.value_txt"), "SOLD TO");
    EXPECT_EQ(cat.text("room.band.bidspot_0.stand.bidscreen.bidder_txt"), "ann");
    EXPECT_EQ(ann.text("biddingwindow.tc_txt"), "70 TC");
    // Only the winning bid is paid: 100 - 30 = 70. Ann's first bid of 10 is not charged on top,
    // and bob keeps all 100 although he left with 20 standing.
    EXPECT_DOUBLE_EQ(tradeCashOf("ann"), 70);
    EXPECT_DOUBLE_EQ(tradeCashOf("bob"), 100);
    EXPECT_DOUBLE_EQ(tradeCashOf("cat"), 100);
    EXPECT_TRUE(owns("ann", item));
    EXPECT_FALSE(owns("bob", item));
    // The winner's window stays as it was until the next item.
    EXPECT_TRUE(ann.shows("biddingwindow.checkanim"));

    backend.play(4s);
    EXPECT_EQ(ann.text("room.band.bidspot_0.stand.bidscreen.bidder_txt"), "Next Auction");
    ann.click("biddingwindow.leave_btn");
    backend.play(1s);
    EXPECT_FALSE(ann.shows("biddingwindow"));
}

TEST_F(MarketAuctionPlay, TheStandsLabelGoesAsTheViewZoomsToTheBidding) {
    // The pointer stays where it pressed the stand; a label left there would also keep the floor from taking presses.
    Seat& ann = atStand("ann");
    // Without the window there was no zoom, and a missing label would prove nothing.
    ASSERT_TRUE(ann.shows("biddingwindow"));
    EXPECT_FALSE(ann.shows("tooltip"));
}

}  // namespace
}  // namespace pomvale::test
