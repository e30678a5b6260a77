/*
 * Plays whole deals between several games and compares what each player ends up with. The
 * fixture's helpers are the steps of one deal and have to run in order: post, answer, give or
 * offerCoins, lock, accept, then consent from both sides. Each step presses a control that the
 * step before it brought up, and then plays the backend's clock so that the other games catch up.
 * Results are read from two places: vaults and ledgers from the backend's dump, texts and windows
 * from the games themselves. The tests cover a completed deal, the trust point that follows one,
 * and buyers who vanish halfway.
 */
#include "play/meeting_place.h"
#include "shell/game_root.h"

namespace pomvale::test {
namespace {

/// Three real games in one marketplace: a seller, a buyer who answers the offer, and a trader who looks on.
class MarketplaceDealPlay : public MeetingPlace {
protected:
    Seat& inMarketplace(const std::string& name) { return inListedRoom(name, "mp_a_btn", 1s); }
    // Posting goes through the same picker window that give uses later, so the item must already
    // be in the seller's vault. The seller must have no offer standing.
    void post(Seat& seller, const std::string& item) {
        seller.click("make_offer_btn");
        backend.play(600ms);
        seller.click("windows.items_table.cont." + item);
        backend.play(600ms);
    }
    /// The buyer presses the first offer of the grid, and the counter-offer opens.
    void answer(Seat& buyer) {
        buyer.click("offers_w.view.cont.offer0.bg");
        backend.play(1s);
    }
    // Picking the item puts one of it in the slot, and the rest are added by single presses: a
    // quantity of 3 is one pick and two presses of add_btn. The pointer goes back over the cell
    // before each press, because the add button belongs to the options of the slot under it.
    void give(Seat& buyer, int slot, const std::string& item, int quantity = 1) {
        const std::string cell = "windows.ctr_w.item" + std::to_string(slot);
        buyer.click(cell);
        backend.play(300ms);
        buyer.click("windows.items_table.cont." + item);
        backend.play(300ms);
        for (int more = 1; more < quantity; ++more) {
            buyer.hover(buyer.centreOf(cell));
            buyer.click("windows.ctr_w.itemoptions.add_btn");
        }
        backend.play(300ms);
    }
    void offerCoins(Seat& buyer, int coins) {
        buyer.click("windows.ctr_w.coins_btn");
        buyer.fill("windows.ctr_w.coins_selector.coins_txt", std::to_string(coins));
        buyer.click("windows.ctr_w.coins_selector.ok_btn");
        backend.play(300ms);
    }
    // Locking is what gives the seller a yes button, so accept has to come after it. An empty
    // counter-offer can be locked too.
    void lock(Seat& buyer) {
        buyer.click("windows.ctr_w.ok_btn");
        backend.play(600ms);
    }
    void accept(Seat& seller) {
        seller.click("offers_w.mine.trade_actions.partner.yes_btn");
        backend.settle();
        backend.play(1s);
    }
    // One consent moves nothing. The first player to press is left waiting, and the exchange
    // happens when the partner has consented as well.
    void consent(Seat& seat) {
        seat.click("windows.consent_w.ok_btn");
        backend.settle();
        backend.play(500ms);
    }
    // The whole vault as an object of item names and counts. Comparing it with an exact object
    // also catches a leftover entry or an item too many.
    Json vault(const std::string& name) { return backend.dump(name)["items"]; }
    /// The coins that the player's deals moved, leaving out the awards that come with new items.
    int dealtCoins(const std::string& name) {
        // Coins paid count as negative and coins received as positive, so a buyer who pays 250 has
        // -250 here. Without a deal the sum is 0.
        int sum = 0;
        for (const Json& row : backend.dump(name)["ledger"].elements()) {
            if (row["deal"]) sum += row["coins"].integer();
        }
        return sum;
    }
    /// The new items brought awards, and their XP levels that hold the screen back.
    void closeLevelUps(Seat& seat) {
        // Looks again after each closing, so that a level-up which follows another is closed as
        // well.
        while (seat.shows("clvlup")) {
            seat.click("clvlup.ok_btn");
            backend.play(500ms);
        }
    }
    // Read from the game's own copy of the stats, which shows that the game heard of the deal and
    // not just the backend.
    static int dealsToday(Seat& seat) { return seat.root().account.stats->market.deals_today; }
};

TEST_F(MarketplaceDealPlay, ItemsAndCoinsForAnOfferChangeHandsExactlyAndCountOnEachSide) {
    backend.give("bob", "crown");
    backend.give("ann", "fez", 3);
    backend.give("ann", "halo");
    backend.setCoins("ann", 1000);
    backend.setCoins("bob", 100);
    Seat& bob = inMarketplace("bob");
    Seat& ann = inMarketplace("ann");
    Seat& cat = inMarketplace("cat");
    post(bob, "crown");
    ASSERT_TRUE(ann.shows("offers_w.view.cont.offer0"));
    answer(ann);
    ASSERT_TRUE(ann.shows("windows.ctr_w"));
    EXPECT_EQ(ann.text("windows.ctr_w.seller.name_txt"), "bob");
    EXPECT_TRUE(cat.shows("offers_w.view.cont.offer0.ov")) << "the third trader sees the seller engaged";

    // All three fez and the only halo go into the offer, so the buyer's old items must be gone
    // completely afterwards.
    give(ann, 1, "fez", 3);
    give(ann, 2, "halo");
    offerCoins(ann, 250);
    // The seller follows the slots and the coins while the buyer is still choosing, before
    // anything is locked.
    EXPECT_TRUE(bob.shows("offers_w.mine.trade_actions.partner.item1.inner"));
    EXPECT_EQ(bob.text("offers_w.mine.trade_actions.partner.coins_txt_holder.coins_txt"), "250 Coins");
    lock(ann);
    accept(bob);

    // Each sees the exchange from its own side.
    ASSERT_TRUE(ann.shows("windows.consent_w") && bob.shows("windows.consent_w"));
    EXPECT_FALSE(ann.shows("windows.ctr_w"));
    EXPECT_EQ(ann.text("windows.consent_w.give_disp.item1.inner.amount_txt"), "3");
    EXPECT_EQ(ann.text("windows.consent_w.give_disp.coins.coins_txt"), "250");
    // The seller gives an item and no coins, so the buyer's receiving side shows 0.
    EXPECT_EQ(ann.text("windows.consent_w.get_disp.coins.coins_txt"), "0");
    // Frame 2 is a filled cell. The halo from the buyer's second slot stands in the second cell
    // here.
    EXPECT_EQ(bob.get("windows.consent_w.get_disp.item2").currentFrame(), 2);
    EXPECT_EQ(bob.text("windows.consent_w.get_disp.coins.coins_txt"), "250");
    EXPECT_EQ(bob.text("windows.consent_w.partner_disp.name_txt"), "ann");
    consent(ann);
    EXPECT_TRUE(ann.shows("windows.consent_w.waitingforpartn"));
    consent(bob);
    backend.play(1s);

    // No fez entry with a count of 0 may stay behind: the object must hold the crown and nothing
    // else.
    EXPECT_EQ(vault("ann"), Json::object({{"crown", 1}}));
    EXPECT_EQ(vault("bob"), Json::object({{"fez", 3}, {"halo", 1}}));
    EXPECT_EQ(dealtCoins("ann"), -250);
    EXPECT_EQ(dealtCoins("bob"), 250);
    for (Seat* seat : {&ann, &bob}) {
        EXPECT_FALSE(seat->find("windows.consent_w") || seat->find("windows.ctr_w"));
        EXPECT_EQ(dealsToday(*seat), 1);
        EXPECT_EQ(seat->text("maxdeals_txt"), "(1 deals of 10)");
    }
    // The onlooker saw the seller engaged, but the deal must not count for her.
    EXPECT_EQ(dealsToday(cat), 0);
    EXPECT_TRUE(ann.shows("windows.deal_msg"));
}

TEST_F(MarketplaceDealPlay, ATrustPointAfterADealShowsOnThePartnersCardInTheNext) {
    backend.give("bob", "crown");
    backend.give("bob", "fez");
    backend.give("ann", "halo");
    Seat& bob = inMarketplace("bob");
    Seat& ann = inMarketplace("ann");
    post(bob, "crown");
    answer(ann);
    give(ann, 1, "halo");
    lock(ann);
    accept(bob);
    EXPECT_EQ(ann.text("windows.consent_w.partner_disp.trust_txt"), "Trust: 0");
    consent(ann);
    consent(bob);
    backend.play(1s);

    // The question about the partner slides into view once the deal is done, and y 0 is its place
    // on the screen.
    ASSERT_EQ(ann.get("windows.trust_w").y, 0);
    EXPECT_EQ(ann.text("windows.trust_w.deal_txt"), "Happy with bob's deal?");
    EXPECT_EQ(ann.text("windows.trust_w.left_txt"), "3 left");
    ann.click("windows.trust_w.give_btn");
    backend.settle();
    backend.play(300ms);
    EXPECT_EQ(ann.text("windows.trust_w.left_txt"), "2 left");
    // The notice waits for the celebration of the deal to end.
    ASSERT_TRUE(bob.shows("windows.deal_msg"));
    EXPECT_FALSE(bob.find("windows.trust_rec_w"));
    backend.play(1500ms);
    EXPECT_FALSE(bob.find("windows.deal_msg"));
    ASSERT_TRUE(bob.shows("windows.trust_rec_w"));
    EXPECT_TRUE(bob.sees("ann"));
    bob.click("windows.trust_rec_w.ok_btn");
    backend.play(500ms);
    EXPECT_FALSE(bob.find("windows.trust_rec_w"));

    // The next deal between the two: an empty counter-offer is enough to reach the cards.
    backend.play(6s);
    // Level-up windows would cover the controls that the second deal presses. The six seconds
    // before this let the make-offer button, which rests for five seconds after a deal, come back.
    for (Seat* seat : {&ann, &bob}) closeLevelUps(*seat);
    post(bob, "fez");
    ASSERT_TRUE(bob.shows("offers_w.mine"));
    answer(ann);
    ASSERT_TRUE(ann.shows("windows.ctr_w"));
    lock(ann);
    ASSERT_TRUE(bob.shows("offers_w.mine.trade_actions.partner.yes_btn"));
    accept(bob);
    ASSERT_TRUE(ann.shows("windows.consent_w"));
    // The point belongs to bob alone: ann sees 1 on his card, while he still sees 0 on hers.
    EXPECT_EQ(ann.text("windows.consent_w.partner_disp.trust_txt"), "Trust: 1");
    EXPECT_EQ(bob.text("windows.consent_w.partner_disp.trust_txt"), "Trust: 0");
    ann.click("windows.consent_w.no_btn");
    backend.settle();
    backend.play(1s);
    EXPECT_EQ(ann.takeAlert(), "Trade cancelled!");
    // The refusal leaves the vaults as the first deal made them: bob has ann's halo and still has
    // the fez he posted.
    EXPECT_EQ(vault("bob"), Json::object({{"fez", 1}, {"halo", 1}}));
}

TEST_F(MarketplaceDealPlay, ABuyerLostAtAnyStepChangesNothingAndTheSellerGoesOn) {
    // The order of the steps matters, because the loop compares them with >=. Accepted, for
    // instance, locks and accepts but does not consent.
    enum class Step { Answering, Locked, Accepted, Consented };
    backend.give("bob", "crown");
    Seat& bob = inMarketplace("bob");
    post(bob, "crown");
    int buyers = 0;
    for (const Step step : {Step::Answering, Step::Locked, Step::Accepted, Step::Consented}) {
        SCOPED_TRACE(static_cast<int>(step));
        // A fresh name for each round gives a vault and a ledger that no earlier round has
        // touched.
        const std::string name = "buyer" + std::to_string(++buyers);
        backend.give(name, "fez");
        backend.setCoins(name, 500);
        Seat& buyer = inMarketplace(name);
        answer(buyer);
        ASSERT_TRUE(buyer.shows("windows.ctr_w"));
        give(buyer, 1, "fez");
        offerCoins(buyer, 100);
        if (step >= Step::Locked) lock(buyer);
        if (step >= Step::Accepted) accept(bob);
        if (step >= Step::Consented) consent(buyer);
        // The buyer disappears without leaving properly, and the checks wait for 61 s after that.
        kill(buyer);
        backend.play(61s);

        EXPECT_EQ(vault("bob"), Json::object({{"crown", 1}}));
        EXPECT_EQ(vault(name), Json::object({{"fez", 1}}));
        EXPECT_EQ(dealtCoins(name), 0);
        EXPECT_FALSE(bob.find("windows.consent_w"));
        // Each round must end with the crown on offer again, because the next buyer answers it.
        // After the first two steps the offer is still standing, and after the last two the seller
        // posts it anew.
        if (step >= Step::Accepted) {
            // Past the seller's yes the offer is gone, and can be posted again.
            EXPECT_EQ(bob.takeAlert(), "Trade cancelled!");
            // The make-offer button can be resting after a trade, so post has to wait.
            backend.play(6s);
            post(bob, "crown");
        }
        EXPECT_TRUE(bob.shows("offers_w.mine"));
        EXPECT_EQ(bob.get("offers_w.mine.trade_actions").currentFrame(), 1) << "waiting for the next buyer";
    }
    // And the next buyer trades with the seller as if nothing had happened.
    backend.give("dan", "halo");
    Seat& dan = inMarketplace("dan");
    answer(dan);
    give(dan, 1, "halo");
    lock(dan);
    accept(bob);
    consent(dan);
    consent(bob);
    backend.play(1s);
    // The crown changes hands once, here, after four attempts that failed.
    EXPECT_EQ(vault("bob"), Json::object({{"halo", 1}}));
    EXPECT_EQ(vault("dan"), Json::object({{"crown", 1}}));
}

}  // namespace
}  // namespace pomvale::test
