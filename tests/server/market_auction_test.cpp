/*
 * Runs the auction stand of a market room through its cycle on a clock moved by hand: 300 s of
 * waiting, the start, the first item 3 s later, then bids. A bid holds its amount from the
 * bidder's balance of 100, and being outbid gives it back; the payment becomes final and the item
 * is handed over at the sale. The tests check both the messages and what is stored afterwards,
 * including after a restart.
 */
#include <nlohmann/json.hpp>

#include "catalog/market_auction.h"
#include "market_games_fixture.h"

namespace pomvale::server::test {
namespace {

using namespace protocol::market;
using protocol::Integer;
using protocol::Text;
using testing::Contains;
using testing::IsEmpty;

const Text kFirstItem{catalog::market::kAuctionItems[0]};

class MarketAuctionTest : public MarketGamesTest {
protected:
    MarketAuctionTest() : MarketGamesTest("BiddingRoom_a") {}

    /// From the wait to the first item on sale.
    void openTheAuction() {
        // Drops the news of joining, which would upset the exact lists below. Call this with a
        // player in the room and the 300 s wait just begun, or the times do not fit.
        forget();
        server->advance(300s);
        EXPECT_THAT(member(1).take(), ElementsAre(kAuctionStart()));
        server->advance(3s);
        // The auctioneer names what is on sale.
        EXPECT_THAT(member(1).take(),
                    ElementsAre(kAuctionState(kFirstItem, -1, 0), kAuctioneerSays(Text("Up for sale: wings!"), "")));
        forget();
    }
};

TEST_F(MarketAuctionTest, TheHighestBidBuysAndOnlyTheWinnerPaysEvenAfterLeaving) {
    Player& ann = join("ann");
    EXPECT_THAT(ann.take(), Contains(kAuctionWait(300)));
    join("bob");
    openTheAuction();
    Player& bob = member(2);

    // Not above the standing bid, past the balance, or no amount at all.
    for (const Integer amount : {Integer{0}, Integer{-5}, Integer{101}, Integer{1} << 62}) {
        ann.send(kPlaceBid(amount));
        EXPECT_THAT(ann.take(), ElementsAre(kBidRefused())) << amount;
    }
    ann.send(kPlaceBid(10));
    EXPECT_THAT(ann.take(), ElementsAre(kBid(1, 10), kTradeCash(90)));
    EXPECT_THAT(bob.take(), ElementsAre(kBid(1, 10)));
    // A bid equal to the standing one is refused, so a tie goes to the earlier bidder.
    bob.send(kPlaceBid(10));
    EXPECT_THAT(bob.take(), ElementsAre(kBidRefused()));
    bob.send(kPlaceBid(20));
    EXPECT_THAT(bob.take(), ElementsAre(kBid(2, 20), kTradeCash(80)));
    EXPECT_THAT(ann.take(), ElementsAre(kBid(2, 20), kTradeCash(100))) << "outbid, the hold is freed";

    // A joiner sees the auction under way.
    Player& cat = join("cat");
    EXPECT_THAT(cat.take(), testing::IsSupersetOf({kAuctionStart(), kAuctionState(kFirstItem, 2, 20)}));
    ann.send(kPlaceBid(30));
    forget();
    ann.client.leave(ann.room);
    // A standing bid wins after 20 s, so nothing may be sold at 19 s. ann has left the room but
    // her bid still counts.
    server->advance(19s);
    EXPECT_THAT(bob.take(), ElementsAre(kUserLeft(1)));
    server->advance(1s);
    EXPECT_THAT(bob.take(),
                ElementsAre(kAuctionSold(kFirstItem, 1, 30), kAuctioneerSays(Text("Sold! wings for 30 TC."), "cheer")));
    EXPECT_EQ(itemsOf("ann", kFirstItem), 1);
    EXPECT_EQ(itemsOf("bob", kFirstItem), 0);
    // The amount is 3000 hundredths, or 30 TC, spent for good, with nothing left on hold.
    EXPECT_EQ(gainedAndHeld(), std::make_pair(market::Hundredths{-30'00}, market::Hundredths{0}));
    // The board of top bidders counts what was paid, and only by the winner.
    const auto board = bob.client.expect<protocol::Records>(protocol::LoadRange{"Main", "topbid", 10}).records;
    ASSERT_EQ(board.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(board[0].json), (nlohmann::json{{"name", "ann"}, {"bids", 30.0}}));
    server->advance(3s);
    EXPECT_THAT(bob.take(), ElementsAre(kAuctionEnd(300)));

    // With no bid in a minute the next auction ends unsold.
    server->advance(303s);
    forget();
    server->advance(60s);
    EXPECT_THAT(bob.take(), ElementsAre(kAuctioneerSays(Text("No bids for jokerhat."), ""), kAuctionEnd(300)));
}

TEST_F(MarketAuctionTest, ASaleThatCannotBeMadeFreesTheBidAndTheStandGoesOn) {
    Player& ann = join("ann");
    Player& bob = join("bob");
    openTheAuction();
    ann.send(kPlaceBid(25));
    forget();
    // Ann's vault can take no more of the item by the time it is sold.
    inStore([](Transaction& tx) {
        // Already holding the greatest number allowed, ann cannot be given one more, so the sale
        // fails as a whole.
        vault::change(tx, accounts::find(tx, "ann")->id,
                      {.item = std::string(kFirstItem), .count = protocol::kMaxCopiesOfAnItem}, "Gift");
    });
    server->advance(20s);
    EXPECT_THAT(ann.take(), ElementsAre(kTradeCash(100))) << "the bid is freed, and no sale told";
    EXPECT_THAT(bob.take(), IsEmpty());
    EXPECT_EQ(gainedAndHeld(), std::make_pair(market::Hundredths{0}, market::Hundredths{0}));
    EXPECT_EQ(itemsOf("ann", kFirstItem), protocol::kMaxCopiesOfAnItem);
    server->advance(3s);
    EXPECT_THAT(bob.take(), ElementsAre(kAuctionEnd(300)));

    // The next auction runs as usual, and a restart finds nothing left to sell or free.
    server->advance(303s);
    forget();
    bob.send(kPlaceBid(5));
    server->advance(20s);
    EXPECT_THAT(bob.take(), Contains(kAuctionSold(Text(catalog::market::kAuctionItems[1]), 2, 5)));
    players.clear();
    restart();
    // Longer than the 20 s a bid stands, so a leftover sale would show up by now.
    server->advance(30s);
    EXPECT_EQ(gainedAndHeld(), std::make_pair(market::Hundredths{-5'00}, market::Hundredths{0}));
    EXPECT_EQ(itemsOf("ann", kFirstItem), protocol::kMaxCopiesOfAnItem);
}

TEST_F(MarketAuctionTest, BidsAreRefusedOutsideAnAuction) {
    join("ann").take();
    member(1).send(kPlaceBid(5));
    EXPECT_THAT(member(1).take(), ElementsAre(kBidRefused()));
    EXPECT_EQ(gainedAndHeld().second, 0);
}

TEST_F(MarketAuctionTest, AServerKilledDuringTheBiddingSellsOnceFromTheStandingBid) {
    join("ann");
    openTheAuction();
    member(1).send(kPlaceBid(40));
    players.clear();
    restart();
    Player& ann = join("ann");
    // The price survives the restart but the bidder's number does not: the bid stands with -1,
    // though the item still goes to ann's account.
    EXPECT_THAT(ann.take(), Contains(kAuctionState(kFirstItem, -1, 40)));
    server->advance(20s);
    EXPECT_EQ(itemsOf("ann", kFirstItem), 1);
    EXPECT_EQ(gainedAndHeld(), std::make_pair(market::Hundredths{-40'00}, market::Hundredths{0}));
    players.clear();
    restart();
    server->advance(30s);
    EXPECT_EQ(itemsOf("ann", kFirstItem), 1) << "sold once";
    EXPECT_EQ(gainedAndHeld().first, -40'00);
}

}  // namespace
}  // namespace pomvale::server::test
