/*
 * Checks the marketplace room from joining to trust points, with clients that talk to a running
 * server and with direct looks into its store. A deal runs through fixed stages: the seller posts
 * an item, a buyer picks it, fills in a counter-offer and locks, the seller accepts, and both
 * consent. How a broken deal ends depends on whether the accept has happened: before it the offer
 * can survive, after it the trade fails and the offer closes. The store decides at the commit, so
 * several tests change it between accept and consent.
 */
#include "protocol/names.h"
#include "protocol/web/trust_points.h"
#include "server/marketplace_fixture.h"
#include "server/store/accounts.h"
#include "server/store/marketplace_deals.h"
#include "server/store/pets.h"
#include "server/store/vault.h"

namespace pomvale::server::test {
namespace {

using namespace protocol::marketplace;
using protocol::Integer;
using protocol::Message;
using protocol::Text;
using testing::Contains;
using testing::Not;
using json = nlohmann::json;

// Unlike the market fixture, this one puts nobody in the room. Each test enters its traders
// itself, and the order of entry gives ids 1, 2 and 3 where those are written out.
class MarketplaceRoomTest : public MarketplaceTest {
protected:
    // The inventories and balances set here are the ones nothingMoved compares with, so the two
    // must change together.
    void SetUp() override {
        for (const char* name : {"ann", "bob", "cat"}) player(name);
        op.give("ann", "halo");
        op.give("bob", "ninjakick", 5);
        op.setCoins("bob", 1000);
        op.setCoins("ann", 0);
    }
    // Goes through inStore, which stamps its transaction with the start of the manual clock. The
    // count is thus read as of that moment, even if the server's clock has been advanced since.
    std::int64_t dealsOf(const std::string& name) {
        std::int64_t deals = 0;
        inStore([&](Transaction& tx) { deals = marketplace_deals::today(tx, accounts::find(tx, name)->id); });
        return deals;
    }
    // Adds to the deals already counted and does not set a total: after one real deal, countDeals
    // with 9 brings the player to 10.
    void countDeals(const std::string& name, int deals) {
        inStore([&](Transaction& tx) {
            for (int k = 0; k < deals; ++k) marketplace_deals::count(tx, accounts::find(tx, name)->id);
        });
    }
    /// Ann offers the halo, Bob answers two ninjakicks and 300 coins and locks, Ann accepts.
    void acceptedDeal(Trader& ann, Trader& bob) {
        // Stops just short of the consents and drops the messages so far, the consent question
        // included. What a test takes next is the outcome alone. It uses the traders' own ids, so
        // it also works after they have left and entered again.
        engage(ann, bob, "halo");
        bob.send(kUpdateItem(ann.id, 1, "ninjakick", 2));
        bob.send(kUpdateCoins(ann.id, 300));
        bob.send(kLockTrade(ann.id));
        ann.send(kAcceptTrade(bob.id));
        forget();
    }
    // Covers items and coins on both sides, so a half-done trade fails it whichever half went
    // through.
    bool nothingMoved() {
        return items("ann") == json{{"halo", 1}} && items("bob") == json{{"ninjakick", 5}} && coins("bob") == 1000 &&
               coins("ann") == 0;
    }
};

// Bob joins by hand here, because enter would take the greeting and keep nothing of it but the id.
TEST_F(MarketplaceRoomTest, AJoinerLearnsEveryTraderAndTheirPetsAndTheOthersLearnOfIt) {
    op.give("ann", "dogcage");
    inStore([](Transaction& tx) { pets::giveBirth(tx, accounts::find(tx, "ann")->id, "rex"); });
    op.set("bob", "level", 45);
    op.set("bob", "skin", "a;b");  // a saved text that would break the list
    Trader& ann = enter("ann");
    ann.send(kPostOffer("halo"));
    forget();

    Client client = player("bob");
    const Channel room = client.join(marketplaceJoin());
    const Messages greeting = client.take(room);
    // Stops the test before the first message is read from an empty list; the size check further
    // down does the same for the two list entries.
    ASSERT_FALSE(greeting.empty());
    const auto joined = kJoinSuccess.read(greeting[0]);
    ASSERT_TRUE(joined);
    EXPECT_EQ(std::get<0>(*joined), 2);
    const auto listed = readMemberList(std::get<1>(*joined));
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].uid, protocol::userIdOf("ann"));
    EXPECT_EQ(listed[0].item, "halo");
    EXPECT_EQ(listed[1].name, "bob");
    EXPECT_EQ(listed[1].level, 45);
    // The semicolon would split the member list, so the skin is sent as an empty text and the rest
    // of Bob's entry stays readable.
    EXPECT_EQ(listed[1].skin, "");
    EXPECT_THAT(greeting, Contains(kHasPet(1, "rex")));
    // Ann is told the same outfit that Bob finds for himself in the list.
    EXPECT_THAT(ann.take(), Contains(kJoin(2, protocol::userIdOf("bob"), "bob", "", 45, 0, 0, listed[1].outfit)));
}

// Each gate is tried by a join and judged by the error that comes back; an empty message means
// that the join was let in.
TEST_F(MarketplaceRoomTest, TheGatesAreTheServersOwn) {
    // The Plus rooms need the pass; so does a player with ten deals today, whatever its saved record says.
    EXPECT_EQ(player("bob").errorOf(marketplaceJoin("b", true)).message, kNeedPassPlus);
    countDeals("bob", 10);
    // Setting the saved figure to 0 does not help Bob: the ten deals counted in the store still
    // close the door, until he owns the pass.
    op.set("bob", "deals_today", 0);
    EXPECT_EQ(player("bob").errorOf(marketplaceJoin("b")).message, kNeedPassDeals);
    op.give("bob", "tradingpass");
    EXPECT_EQ(player("bob").errorOf(marketplaceJoin("b", true)).message, "");

    op.set("cat", "mp_permissions", -1);
    EXPECT_EQ(player("cat").errorOf(marketplaceJoin("c")).type, "Banned");

    // One seat a login, and only the sectors of the room list.
    Trader& ann = enter("ann", "d");
    // Ann's own client asks a second time while she is seated, so the refusal comes from her login
    // and not from the sector.
    EXPECT_EQ(ann.client.errorOf(marketplaceJoin("d")).type, "Already joined");
    EXPECT_NE(ann.client.errorOf(protocol::JoinRoom{.roomId = "MarketPlace_z_?", .type = "marketplace"}).message, "");
}

// Traces a whole deal and the exact messages to seller, buyer and onlooker. Cat learns that the
// offer is posted, busy and closed, but nothing of what is being bargained.
TEST_F(MarketplaceRoomTest, AnAcceptedCounterOfferConsentedByBothIsTradedAndCountedOnEachSide) {
    Trader& ann = enter("ann");
    Trader& bob = enter("bob");
    Trader& cat = enter("cat");
    forget();

    ann.send(kPostOffer("halo"));
    for (Trader* one : {&ann, &bob, &cat}) EXPECT_THAT(one->take(), ElementsAre(kOfferUpdate(1, "halo", "")));
    bob.send(kWannaTrade(ann.id));
    EXPECT_THAT(ann.take(), ElementsAre(kPartnerFound(2), kTradeBusy(1, true)));
    EXPECT_THAT(bob.take(), ElementsAre(kTradeOk(1, "halo"), kTradeBusy(1, true)));
    EXPECT_THAT(cat.take(), ElementsAre(kTradeBusy(1, true)));

    bob.send(kUpdateItem(ann.id, 1, "ninjakick", 2));
    // The server passes the fez on to Ann although Bob has none. Updates are relayed as sent, and
    // an empty name clears the slot again.
    bob.send(kUpdateItem(ann.id, 2, "fez", 1));  // not Bob's, and taken out again
    bob.send(kUpdateItem(ann.id, 2, "", 1));
    bob.send(kUpdateCoins(ann.id, 300));
    bob.send(kLockTrade(ann.id));
    EXPECT_THAT(ann.take(), ElementsAre(kTradeItemUpdate(2, 1, "ninjakick", 2), kTradeItemUpdate(2, 2, "fez", 1),
                                        kTradeItemUpdate(2, 2, "", 1), kTradeCoinsUpdate(2, 300), kTradeLocked(2)));
    ann.send(kAcceptTrade(bob.id));

    Consent annSees{.partner = 2, .coinsGiven = 0, .coinsGot = 300};
    annSees.give[0] = {"halo", 1};
    annSees.get[0] = {"ninjakick", 2};
    // Bob's view is Ann's turned round: what she gets he gives, and her 300 coins got are his 300
    // given. It copies from annSees, so both of her slots must be filled in before this line.
    Consent bobSees{.partner = 1, .give = annSees.get, .get = annSees.give, .coinsGiven = 300, .coinsGot = 0};
    EXPECT_THAT(ann.take(), ElementsAre(consent(annSees)));
    EXPECT_THAT(bob.take(), ElementsAre(consent(bobSees)));

    ann.send(kGiveConsent());
    bob.send(kGiveConsent());
    ann.client.sync();
    EXPECT_THAT(ann.take(), ElementsAre(kDoingTrade(2), kTradeSuccess(2, 2), kOfferClose(1)));
    EXPECT_THAT(bob.take(), ElementsAre(kDoingTrade(1), kTradeSuccess(1, 1), kOfferClose(1)));
    EXPECT_THAT(cat.take(), ElementsAre(kOfferClose(1)));

    EXPECT_EQ(items("ann"), (json{{"ninjakick", 2}}));
    EXPECT_EQ(items("bob"), (json{{"halo", 1}, {"ninjakick", 3}}));
    // ledgerCoins also checks that the ledger adds up to the balance. Ann goes from 0 to 300, Bob
    // from 1000 to 700.
    EXPECT_EQ(ledgerCoins("ann"), 300);
    EXPECT_EQ(ledgerCoins("bob"), 700);
    EXPECT_EQ(dealsOf("ann"), 1);
    EXPECT_EQ(dealsOf("bob"), 1);
}

// Ann has the pass and Bob has not, so the same deal counts for him and not for her. The second
// halo lets her offer one again after the first is sold.
TEST_F(MarketplaceRoomTest, DealsWithThePassAreNotCountedAndTheLimitHoldsAtTheCommit) {
    op.give("ann", "tradingpass");
    op.give("ann", "halo");
    Trader& ann = enter("ann");
    Trader& bob = enter("bob");
    acceptedDeal(ann, bob);
    ann.send(kGiveConsent());
    bob.send(kGiveConsent());
    EXPECT_THAT(bob.take(), Contains(kTradeSuccess(1, 1)));
    EXPECT_EQ(dealsOf("ann"), 0);
    EXPECT_EQ(dealsOf("bob"), 1);

    acceptedDeal(ann, bob);
    // Bob has 1 deal from above, so 9 more make 10. They are added after the accept, when the
    // trade is already under way, so it is the commit that has to notice.
    countDeals("bob", 9);  // reached meanwhile, in another room
    ann.send(kGiveConsent());
    bob.send(kGiveConsent());
    EXPECT_THAT(bob.take(), Contains(kTradeFail(1, kFailDealLimit)));
    // These are the items after the first deal: 5 ninjakicks less 2, and one halo. The refused
    // deal took nothing more.
    EXPECT_EQ(items("bob"), (json{{"halo", 1}, {"ninjakick", 3}}));
}

TEST_F(MarketplaceRoomTest, TheLimitIsTodaysAlsoForThoseWhoStayInTheRoomPastMidnight) {
    constexpr std::int64_t kDay = 86'400;
    // Rounds up to the next midnight in UTC and goes back 20 seconds: 1,700,000,000 / 86,400 is
    // 19,675 in whole days, the next day starts at 1,700,006,400, and the clock starts at
    // 1,700,006,380.
    options.manualClockStart = std::chrono::seconds((1'700'000'000 / kDay + 1) * kDay - 20);
    // The server has to start again to run on the new clock. The nine deals are counted after the
    // option is set, so that they fall on the day that is about to end.
    restart();
    countDeals("bob", 9);
    op.give("ann", "halo", 2);
    Trader& ann = enter("ann");
    Trader& bob = enter("bob");
    // Returns what Bob hears from the consents on, since acceptedDeal has dropped everything
    // before.
    const auto deal = [&] {
        acceptedDeal(ann, bob);
        ann.send(kGiveConsent());
        bob.send(kGiveConsent());
        return bob.take();
    };
    EXPECT_THAT(deal(), Contains(kTradeSuccess(ann.id, ann.id)));
    EXPECT_EQ(dealsOf("bob"), 10);
    ann.send(kPostOffer("halo"));
    bob.send(kWannaTrade(ann.id));
    // With 9 + 1 = 10 deals Bob is turned away as soon as he picks an offer, though he was let
    // into the room earlier.
    EXPECT_THAT(bob.take(), Contains(kTradeGtfo(ann.id)));

    // Thirty seconds pass the midnight that was 20 away, and neither trader has left the room.
    server->advance(30s);  // a new day
    EXPECT_THAT(deal(), Contains(kTradeSuccess(ann.id, ann.id)));
}

// The first requests are sent and their answers dropped. That they engaged nobody shows right
// after, when Bob can still pick Ann's offer.
TEST_F(MarketplaceRoomTest, EveryRequestThatCannotBeServedIsTurnedAway) {
    Trader& ann = enter("ann");
    Trader& bob = enter("bob");
    Trader& cat = enter("cat");
    bob.send(kWannaTrade(ann.id));  // no offer yet
    ann.send(kPostOffer("halo"));
    ann.send(kWannaTrade(ann.id));  // oneself
    bob.send(kWannaTrade(9));
    bob.send(kWannaTrade(-1));
    forget();
    bob.send(kWannaTrade(ann.id));
    cat.send(kWannaTrade(ann.id));  // engaged
    bob.send(kWannaTrade(ann.id));  // already in the trade
    EXPECT_THAT(cat.take(), ElementsAre(kTradeBusy(1, true), kTradeGtfo(1)));
    // Bob's second request for the same offer is refused like a stranger's, without ending the
    // trade he is in.
    EXPECT_THAT(bob.take(), ElementsAre(kTradeOk(1, "halo"), kTradeBusy(1, true), kTradeGtfo(1)));

    ann.take();
    // Ann's offer is hers to make: an item she lacks, a blacklisted one and nonsense post nothing.
    cat.send(kPostOffer("halo"));
    cat.send(kPostOffer("scchipstack"));
    cat.send(kPostOffer(""));
    // Without this sync an empty queue could just mean that the server had not come to the posts
    // yet.
    cat.client.sync();
    for (Trader* one : {&ann, &bob, &cat}) EXPECT_THAT(one->take(), IsEmpty());
}

// Before the accept, a reject by the seller or a buyer who leaves frees the offer for the next
// one, and it need not be posted again.
TEST_F(MarketplaceRoomTest, EndsBeforeTheAcceptGiveTheSellerItsOfferBack) {
    Trader& ann = enter("ann");
    Trader& bob = enter("bob");
    Trader& cat = enter("cat");

    engage(ann, bob, "halo");
    ann.send(kRejectTrade(bob.id));
    EXPECT_THAT(bob.take(), ElementsAre(kTradeReject(1), kTradeBusy(1, false)));
    cat.send(kWannaTrade(ann.id));
    EXPECT_THAT(cat.take(), Contains(kTradeOk(1, "halo")));
    cat.send(kLeaveTrade(ann.id));
    // Ann's queue spans both buyers. Her own reject is not echoed to her; she just sees that she
    // is no longer busy.
    EXPECT_THAT(ann.take(), ElementsAre(kTradeBusy(1, false), kPartnerFound(3), kTradeBusy(1, true), kTradeLeave(3),
                                        kTradeBusy(1, false)));

    // Closing the offer just as a buyer took it tells each side that the other has gone.
    bob.send(kWannaTrade(ann.id));
    forget();
    ann.send(kCloseOffer());
    EXPECT_THAT(ann.take(), ElementsAre(kTradeLeave(2), kOfferClose(1)));
    EXPECT_THAT(bob.take(), ElementsAre(kCloseTrade(1), kOfferClose(1)));
    EXPECT_TRUE(nothingMoved());
}

// No failed trade and no closed offer is announced here: the departure itself tells Bob that both
// are over.
TEST_F(MarketplaceRoomTest, ASellerWhoLeavesBeforeTheAcceptIsOnlySeenToLeave) {
    Trader& ann = enter("ann");
    Trader& bob = enter("bob");
    engage(ann, bob, "halo");
    ann.client.leave(ann.room);
    bob.client.sync();
    EXPECT_THAT(bob.take(), ElementsAre(kUserLeft(1)));
}

// Each way must give the same two messages, a failed trade with the code for cancelled and then
// the closed offer, whoever caused the end.
TEST_F(MarketplaceRoomTest, EveryOtherEndAfterTheAcceptFailsTheTradeAndDropsTheOffer) {
    struct End {
        const char* what;
        std::function<void(Trader& ann, Trader& bob)> act;
    };
    const std::vector<End> ends{
        {"no consent", [](Trader&, Trader& bob) { bob.send(kRefuseConsent()); }},
        {"the buyer leaves the trade", [](Trader& ann, Trader& bob) { bob.send(kLeaveTrade(ann.id)); }},
        {"the seller closes the offer", [](Trader& ann, Trader&) { ann.send(kCloseOffer()); }},
        {"silence", [this](Trader& ann, Trader&) {
             ann.send(kGiveConsent());
             // One second short of the limit nothing may happen yet, and the next second ends it.
             // Ann's consent alone does not stop the clock.
             server->advance(std::chrono::seconds(kSilenceSeconds - 1));
             EXPECT_THAT(ann.take(), IsEmpty());
             server->advance(1s);
         }}};
    for (const End& end : ends) {
        SCOPED_TRACE(end.what);
        // Sends the traders of the previous pass away first. The next two may get other ids, hence
        // ann.id and bob.id in the expectations instead of 1 and 2.
        leaveAll();
        Trader& ann = enter("ann");
        Trader& bob = enter("bob");
        acceptedDeal(ann, bob);
        end.act(ann, bob);
        bob.client.sync();
        EXPECT_THAT(ann.take(), ElementsAre(kTradeFail(bob.id, kFailCancelled), kOfferClose(ann.id)));
        EXPECT_THAT(bob.take(), ElementsAre(kTradeFail(ann.id, kFailCancelled), kOfferClose(ann.id)));
        EXPECT_TRUE(nothingMoved());
    }
}

// Bob must be the last to enter, because pop_back destroys the last trader and its client with it.
// Ann's reference stays valid, as a deque keeps its other elements in place.
TEST_F(MarketplaceRoomTest, ABuyerLostAfterTheAcceptFailsTheTradeBeforeItIsSeenToLeave) {
    Trader& ann = enter("ann");
    acceptedDeal(ann, enter("bob"));
    traders.pop_back();  // Bob's game is gone without a word
    // Reads one message at a time, so the order is checked too: first the trade fails, then the
    // offer closes, and then Bob is seen to leave.
    EXPECT_EQ(ann.client.next(ann.room), kTradeFail(2, kFailCancelled));
    EXPECT_EQ(ann.client.next(ann.room), kOfferClose(1));
    EXPECT_EQ(ann.client.next(ann.room), kUserLeft(2));
    EXPECT_TRUE(nothingMoved());
}

// The accepted deal was sound when it was made, and the store changes before the consents. Both
// traders are still told that the trade is being done, and then that it failed.
TEST_F(MarketplaceRoomTest, TheVaultsDecideAtTheCommit) {
    const auto takeHalo = [](Transaction& tx) {
        vault::change(tx, accounts::find(tx, "ann")->id, {.item = "halo", .count = -1}, "Sold");
    };
    struct Case {
        const char* what;
        std::function<void()> meanwhile, undo;
        Integer code;
    };
    // The price is 300 coins, so 299 is one short. Each case brings its own failure code and an
    // undo that restores the store for the next pass.
    for (const Case& c : std::vector<Case>{
             {"the coins are spent", [&] { op.setCoins("bob", 299); }, [&] { op.setCoins("bob", 1000); }, kFailCoins},
             {"the halo is gone", [&] { inStore(takeHalo); }, [&] { op.give("ann", "halo"); }, kFailItems},
         }) {
        SCOPED_TRACE(c.what);
        leaveAll();
        Trader& ann = enter("ann");
        Trader& bob = enter("bob");
        acceptedDeal(ann, bob);
        c.meanwhile();
        ann.send(kGiveConsent());
        bob.send(kGiveConsent());
        EXPECT_THAT(bob.take(), ElementsAre(kDoingTrade(ann.id), kTradeFail(ann.id, c.code), kOfferClose(ann.id)));
        EXPECT_EQ(items("bob"), (json{{"ninjakick", 5}}));
        EXPECT_EQ(dealsOf("bob"), 0);
        c.undo();
    }
}

TEST_F(MarketplaceRoomTest, ChatIsEchoedAndPrivateLinesPassOnlyBetweenPartners) {
    Trader& ann = enter("ann");
    Trader& bob = enter("bob");
    Trader& cat = enter("cat");
    forget();
    ann.send(kSendChat("hi all"));
    for (Trader* one : {&ann, &bob, &cat}) EXPECT_THAT(one->take(), ElementsAre(kChat(1, "hi all")));
    server->advance(1s);
    // One letter is too short and 601 too long, while the 600 sent afterwards still pass. Markup
    // and a line break get a line dropped at any length.
    for (const Text& dropped : {Text("x"), Text(601, 'x'), Text("<b>loud</b>"), Text("two\nlines")}) {
        ann.send(kSendChat(dropped));
        server->advance(1s);
    }
    ann.send(kSendChat(Text(600, 'x')));
    // Cat's queue was last emptied after "hi all", so finding this line alone proves that none of
    // the four before it got through.
    EXPECT_THAT(cat.take(), ElementsAre(kChat(1, Text(600, 'x'))));

    cat.send(kSendPrivateChat(ann.id, "psst"));  // not partners
    engage(ann, bob, "halo");
    bob.send(kSendPrivateChat(ann.id, "deal?"));
    // The private line goes to its writer as well, in the same form as to the partner.
    EXPECT_THAT(ann.take(), ElementsAre(kPrivateChat(2, "deal?", 1)));
    EXPECT_THAT(bob.take(), ElementsAre(kPrivateChat(2, "deal?", 1)));
    EXPECT_THAT(cat.take(), IsEmpty());
}

// Bob may give Ann a point only after a deal with her, and a second try for the same deal is
// refused.
TEST_F(MarketplaceRoomTest, ATrustPointIsGivenOncePerDealAndToldOnlyWhenGiven) {
    Trader& ann = enter("ann");
    Trader& bob = enter("bob");
    const std::string annId = protocol::userIdOf("ann"), bobId = protocol::userIdOf("bob");
    const auto web = [](Trader& who, const std::string& target) { return who.client.get(target); };
    const std::string give = std::string(protocol::trust::kGivePath) + "?recipient=" + annId + "&access_token=x";

    EXPECT_EQ(web(bob, give).status, 403);  // no deal yet
    bob.send(kSendTrust(ann.id));
    acceptedDeal(ann, bob);
    ann.send(kGiveConsent());
    bob.send(kGiveConsent());
    forget();

    EXPECT_EQ(web(bob, std::string(protocol::trust::kMyStatsPath) + "?uid=" + bobId + "&reqn=" + annId).body,
              "3:0:ann");
    EXPECT_EQ(web(bob, give).status, 200);
    EXPECT_EQ(web(bob, give).status, 403);  // one point a deal
    // The same address without a login is refused with 401, before the question of a deal comes
    // up.
    EXPECT_EQ(fetch(server->url(), give).status, 401);
    bob.send(kSendTrust(ann.id));
    bob.send(kSendTrust(ann.id));
    // Bob announces the point twice after giving it, and Ann is told once.
    EXPECT_THAT(ann.take(), ElementsAre(kTrust(2)));
    EXPECT_EQ(fetch(server->url(), std::string(protocol::trust::kStatsPath) + "?uid=" + annId).body, "1:0");
    EXPECT_EQ(fetch(server->url(), std::string(protocol::trust::kStatsPath) + "?uid=nobody").body, "0:0");
    EXPECT_EQ(web(ann, std::string(protocol::trust::kMyStatsPath) + "?uid=" + annId + "&reqn=" + bobId).body,
              "3:1:bob");
    // A name that belongs to nobody leaves the last part of the answer empty instead of failing.
    EXPECT_EQ(web(bob, std::string(protocol::trust::kMyStatsPath) + "?uid=" + bobId + "&reqn=zed").body, "2:0:");
}

// The uid in the address does not choose whose stats are read; the login does. All the callers
// below ask with the same address, so differences in the answers come from who is asking.
TEST_F(MarketplaceRoomTest, OwnTrustStatsAreTheLoginsWhateverUserIdIsAsked) {
    Trader& ann = enter("ann");
    Trader& bob = enter("bob");
    Trader& cat = enter("cat");
    const std::string annId = protocol::userIdOf("ann"), bobId = protocol::userIdOf("bob");
    acceptedDeal(ann, bob);
    ann.send(kGiveConsent());
    bob.send(kGiveConsent());
    forget();
    // The rest depends on this point having been given, so a failure here ends the test at once.
    ASSERT_EQ(bob.client.get(std::string(protocol::trust::kGivePath) + "?recipient=" + annId).status, 200);

    // Asked for Ann's stats, each caller reads only its own, and Ann's unread point stays hers to read.
    const std::string annsStats = std::string(protocol::trust::kMyStatsPath) + "?uid=" + annId + "&reqn=" + bobId;
    EXPECT_EQ(cat.client.get(annsStats).body, "3:0:bob");
    EXPECT_EQ(bob.client.get(annsStats).body, "2:0:bob");
    EXPECT_EQ(fetch(server->url(), annsStats).status, 401);
    EXPECT_EQ(fetch(server->url(), annsStats, "forged").status, 401);
    // The middle number is still 1 although Cat and Bob asked with Ann's uid before her. Her own
    // reading uses it up, and the second answer has 0.
    EXPECT_EQ(ann.client.get(annsStats).body, "3:1:bob");
    EXPECT_EQ(ann.client.get(annsStats).body, "3:0:bob") << "read once";
}

}  // namespace
}  // namespace pomvale::server::test
