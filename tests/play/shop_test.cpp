/*
 * Plays the shop, the XP sale and the slot machine from a player's seat, and checks both what the
 * windows show and what the player is left with. The shared fixture goes through the selector to
 * the wanted window. Coins and levels are first set on the backend, before the player joins, so
 * the seat starts from them. The pay table is also checked by itself, without a seat.
 */
#include "items/slots/pay_table.h"
#include "play/items_playground.h"

namespace pomvale::test {
namespace {

using shell::ItemDoors;

class Shop : public ItemsPlayground {
protected:
    // The second of play gives the chosen window time to replace the selector before a caller
    // clicks in it.
    void enter(Seat& seat, const std::string& button) {
        open(seat, &ItemDoors::openShopSel);
        seat.click("shopsel_w." + button);
        backend.play(1s);
    }

    const std::string boost = "shop_w.inner.items_list.cont.powerboost";
    const std::string shield = "shop_w.inner.items_list.cont.invincible";
};

TEST_F(Shop, ADoubleClickBuysOnceAndARefusedRowComesBack) {
    backend.setCoins("ann", 300);
    Seat& ann = join("ann");
    enter(ann, "normal_btn");
    EXPECT_FALSE(ann.shows("shopsel_w"));

    // Each is affordable alone, so only the server can refuse the second.
    for (const std::string& row : {boost, boost, shield}) clickUnanswered(ann, row + ".buy_btn");
    // The boost costs 200, so 300 coins drop to 100 and the request for the shield is refused. The
    // second click on the boost meets a row that is already loading and raises no refusal of its
    // own, hence the single alert.
    EXPECT_TRUE(ann.shows(boost + ".loadgr"));
    backend.settle();
    EXPECT_EQ(ann.takeAlert(), "Couldn't buy item");
    EXPECT_EQ(ann.takeAlert(), "");
    EXPECT_EQ(ann.get(boost + ".bg").currentFrame(), 2);
    EXPECT_FALSE(ann.shows(boost + ".buy_btn") || ann.shows(shield + ".loadgr"));
    EXPECT_EQ(ann.text("shop_w.inner.header.coins_txt"), "100");

    // The client now knows that 100 coins are left and refuses by itself, with a different message
    // from the one for a server refusal.
    ann.click(shield + ".buy_btn");
    EXPECT_EQ(ann.takeAlert(), "Not enough coins!");
    EXPECT_EQ(copiesOf("powerboost"), 1);
    EXPECT_EQ(coins(), 100);
}

TEST_F(Shop, APurchaseOutlivesTheWindowAndALostServerFreesTheRow) {
    backend.setCoins("ann", 500);
    Seat& ann = join("ann");
    enter(ann, "normal_btn");
    clickUnanswered(ann, boost + ".buy_btn");
    // The window goes while the purchase is unanswered. The answer must still reach the wallet:
    // 500 - 200 = 300.
    ann.get("shop_w").remove();
    backend.play(1s);
    EXPECT_EQ(ann.root().wallet.coins(), 300);

    enter(ann, "normal_btn");
    EXPECT_FALSE(ann.shows(boost + ".buy_btn"));
    backend.stop();
    ann.click(shield + ".buy_btn");
    backend.play(1s);
    EXPECT_TRUE(ann.shows(shield + ".buy_btn"));
    // How many messages the lost server raises is not the point here, so they are taken until none
    // is left.
    while (!ann.takeAlert().empty()) {
    }
    ann.click("shop_w.inner.close_w");
    backend.play(1s);
    EXPECT_FALSE(ann.shows("shop_w"));
}

TEST_F(Shop, ADoubleClickOnTheSelectorSellsNoXP) {
    // At level 29 the window has no sell button, so a lower level would make this test prove
    // nothing.
    backend.set("ann", "level", 30);
    Seat& ann = join("ann");
    open(ann, &ItemDoors::openShopSel);
    doubleClick(ann, ann.centreOf("shopsel_w.sellxp_btn") + Point{-45, 30});
    EXPECT_TRUE(ann.shows("sellxp_w.sell_xp_btn"));
}

TEST_F(Shop, XPSellsAtTheHighestLevelOnlyAndOnce) {
    backend.set("ann", "xp", 5010);
    backend.set("ann", "level", 29);
    Seat& ann = join("ann");
    enter(ann, "sellxp_btn");
    EXPECT_TRUE(ann.shows("sellxp_w.noselli"));
    EXPECT_FALSE(ann.shows("sellxp_w.sell_xp_btn"));
    ann.click("sellxp_w.close_btn");

    // The server pays by its own count, which the operator sets here as play would have raised it.
    backend.set("ann", "xp", 6010);
    ann.root().account.stats->xp = 6010;
    ann.root().account.stats->level = 30;
    // Holding these awards beforehand keeps their coins out of the 301 expected below.
    ann.root().account.stats->achievements = {"sold", "rich"};
    enter(ann, "sellxp_btn");
    EXPECT_EQ(ann.text("sellxp_w.coins_get_txt"), "301 Coins");
    const Point button = ann.centreOf("sellxp_w.sell_xp_btn");
    ann.click(button);
    // The repeated click must change nothing: the balance stays at 301 and the prestige at 1.
    ann.click(button);
    EXPECT_EQ(ann.text("sellxp_w.coins_txt"), "+301");
    EXPECT_EQ(ann.text("sellxp_w.prestige_txt"), "Welcome to prestige 1!");
    EXPECT_EQ(coins(), 301);
    EXPECT_EQ(record()["prestige"].integer(), 1);
}

TEST(SlotPayTable, PaysByHowManyReelsAgree) {
    EXPECT_EQ(items::payout({1, 1, 1}, 25), 5000);
    EXPECT_EQ(items::payout({8, 8, 8}, 5), 50);
    // A pair returns just the bet, wherever the odd reel stands.
    EXPECT_EQ(items::payout({3, 5, 3}, 10), 10);
    EXPECT_EQ(items::payout({1, 2, 3}, 10), 0);
}

TEST_F(Shop, TheSlotsPayWhatTheReelsShow) {
    backend.setCoins("ann", 10'000);
    Seat& ann = join("ann");
    // Awards would add coins of their own.
    ann.root().account.stats->achievements = {"luck", "half_luck", "rich", "mega_rich"};
    open(ann, &ItemDoors::openSuperSlots);
    ann.click("superslots_window.c10");

    std::set<int> outcomes;
    // Even 600 lost spins cost 6000 of the 10,000 coins, so the bet stays covered. The loop ends
    // early once one, two and three alike have each been seen.
    for (int spins = 0; spins < 600 && outcomes.size() < 3; ++spins) {
        const int before = coins();
        ann.click("superslots_window.spin_btn");
        backend.play(1s);
        // Clicks during a spin must neither start another nor change the bet, so just the 10 coins
        // staked are gone.
        for (const char* ignored : {"spin_btn", "c25", "close_btn"})
            ann.click(std::string("superslots_window.") + ignored);
        ASSERT_EQ(ann.text("superslots_window.coins_txt"), std::to_string(before - 10));
        backend.play(2400ms);

        items::Spin shown;
        for (int reel = 0; reel < 3; ++reel) {
            shown[reel] = ann.get("superslots_window.reel" + std::to_string(reel + 1) + ".inner.inner").currentFrame();
        }
        const int alike = items::alike(shown);
        outcomes.insert(alike);
        // With nothing alike the stake of 10 is lost; a pair pays 10 back, which leaves 0.
        ASSERT_EQ(coins() - before, alike == 1 ? -10 : alike == 2 ? 0 : items::payout(shown, 10));
        ASSERT_EQ(ann.text("superslots_window.coins_txt"), std::to_string(coins()));
    }
    EXPECT_EQ(outcomes.size(), 3u);
}

TEST_F(Shop, TheSlotsNeedTheBet) {
    backend.setCoins("ann", 5);
    Seat& ann = join("ann");
    open(ann, &ItemDoors::openSuperSlots);
    ann.click("superslots_window.c10");
    ann.click("superslots_window.spin_btn");
    EXPECT_EQ(ann.takeAlert(), "not enough coins!");
    ann.click("superslots_window.c5");
    ann.click("superslots_window.spin_btn");
    // The reel on frame 2 shows that the smaller bet, exactly the 5 coins held, started a spin.
    EXPECT_EQ(ann.get("superslots_window.reel1").currentFrame(), 2);
}

}  // namespace
}  // namespace pomvale::test
