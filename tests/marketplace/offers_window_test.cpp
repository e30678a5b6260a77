/*
 * Exercises the offers window in its two states. First it shows a grid of other sellers' offers,
 * which can be filtered, scrolled and pressed. After setupMyOffer it shows the user's own offer,
 * with a panel that follows the buyer from arrival through items, coins and lock to leaving.
 * Chosen offers and notices about a partner come out through callbacks that the fixture records.
 */
#include "marketplace/offers_window.h"

#include "support/test_stage.h"

namespace pomvale::marketplace {
namespace {

/// The offers window on a bare stage, at the stage's centre.
class OffersWindow : public test::StageTest {
protected:
    OffersWindow() {
        // The filter tests rely on this list: halo and crown are rares, and the other ids they use
        // have no category.
        itemcats.read("[rares]\r\nhalo\r\ncrown\r\n");
        window.selectedOffer = [this](const TraderOffer& offer) { selected.push_back(offer.mp_id); };
        window.rejectPartner = [this](const std::string& notice) { notices.push_back(notice); };
    }

    static std::vector<TraderOffer> offersOf(const std::vector<std::string>& items) {
        std::vector<TraderOffer> offers;
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Ids start at 1, so the offer at index 0 has id 1.
            const auto id = static_cast<std::int64_t>(i) + 1;
            offers.push_back({.item = items[i], .seller_name = "seller" + std::to_string(id), .mp_id = id});
        }
        return offers;
    }
    /// The grid's rows, by their place in columns of four.
    std::vector<Point> places() const {
        std::vector<Point> found;
        for (const Node* row : window.cont.children()) found.push_back(row->position());
        return found;
    }

    catalog::ItemCategories itemcats;
    Mixer sounds;
    Random random{1};
    // The window takes the three members above by reference, so it must stay declared after them.
    offers_w_1051& window = stage.add<offers_w_1051>("offers_w", kStageCentre, itemcats, sounds, random);
    std::vector<std::int64_t> selected;
    std::vector<std::string> notices;
};

TEST_F(OffersWindow, TheGridFillsColumnsOfFourAndScrollsOnlyWhenItDoesNotFit) {
    struct Case {
        int offers;
        double width;
        int columns;
        bool scrolls;
    };
    // The width is 110 for each full column of four plus 110 more. Nine offers give 330 with three
    // columns, but twelve give 440 although three columns hold them all.
    for (const Case& c : {Case{0, 110, 0, false}, Case{9, 330, 3, false}, Case{12, 440, 3, true}}) {
        window.displayOffers(offersOf(std::vector<std::string>(static_cast<std::size_t>(c.offers), "fez")), {});
        frames(1);
        EXPECT_EQ(window.offersWidth(), c.width) << c.offers;
        EXPECT_EQ(window.empty_txt.visible, c.offers == 0) << c.offers;
        if (c.offers) {
            EXPECT_EQ(places().back().x, (c.columns - 1) * 110.0) << c.offers;
        }
        // A pointer near the right edge pulls the grid left, no further than its end.
        stage.feedPointerMove(kStageCentre + Point{200, 0});
        frames(30);
        // The grid starts at -165 and its right end may come no further left than 215. A width of
        // 440 can move to -225; 330 would end at -115, right of the start, so it stays put.
        EXPECT_EQ(window.cont.x, c.scrolls ? 215 - c.width : -165) << c.offers;
        stage.feedPointerMove(kStageCentre + Point{-200, 0});
        frames(30);
        EXPECT_EQ(window.cont.x, -165) << c.offers;
    }
    // Rows lie 45 apart around the middle, from the top down, and the fifth opens the next column.
    const std::vector<Point> five{{0, -67.5}, {0, -22.5}, {0, 22.5}, {0, 67.5}, {110, -67.5}};
    window.displayOffers(offersOf(std::vector<std::string>(5, "fez")), {});
    EXPECT_EQ(places(), five);
}

TEST_F(OffersWindow, TheFilterHidesRowsButTheWidthCountsEveryOfferExceptBlacklistedOnes) {
    // The blacklisted id is vip. The filter leaves halo and crown, which close up into the first
    // two places, while the width still counts five offers: one full column and one begun, or 220.
    window.displayOffers(offersOf({"fez", "halo", "vip", "cap", "crown", "sombrero"}), {{"rares", true}});
    ASSERT_EQ(window.cont.children().size(), 2u);
    EXPECT_EQ(places(), (std::vector<Point>{{0, -67.5}, {0, -22.5}}));
    EXPECT_EQ(window.offersWidth(), 220) << "five offers, the blacklisted one not among them";

    // Switching every category off again shows every offer.
    window.displayOffers(offersOf({"fez", "halo", "vip", "cap"}), {{"rares", false}});
    EXPECT_EQ(window.cont.children().size(), 3u);
}

TEST_F(OffersWindow, ARowShowsItsSellerItsBackgroundAndBusyMarkAndAsksForItsOffer) {
    auto offers = offersOf({"fez", "halo"});
    offers[1].bg = "japanbg";
    offers[1].busy = true;
    window.displayOffers(offers, {});
    // The casts throw if a child is not an offer row. Both references must outlive the setBusyOf
    // calls below, which therefore have to change the rows in place.
    auto& plain = dynamic_cast<offer_listitem&>(*window.cont.children()[0]);
    auto& japan = dynamic_cast<offer_listitem&>(*window.cont.children()[1]);
    EXPECT_EQ(plain.gbg.currentFrame(), 1);
    // This background has its own frame and brings a dark colour for the seller's name.
    EXPECT_EQ(japan.gbg.currentFrame(), 2);
    EXPECT_EQ(japan.name_txt.style().color, Color(0x323232));
    EXPECT_FALSE(plain.ov.visible);
    EXPECT_TRUE(japan.ov.visible);

    // Rows are found by offer id, so 1 is the plain row and 2 the other.
    window.setBusyOf(1, true);
    window.setBusyOf(2, false);
    EXPECT_TRUE(plain.ov.visible) << "the same row, without a rebuild";
    EXPECT_FALSE(japan.ov.visible);

    stage.feedPress(plain.toStage({}));
    EXPECT_EQ(selected, std::vector<std::int64_t>{1});
}

TEST_F(OffersWindow, TheSellerPanelFollowsTheBuyersCounterOffer) {
    window.displayOffers(offersOf({"fez"}), {});
    // From here on the window shows the own offer: the grid is emptied, and later offer lists must
    // not fill it again.
    window.setupMyOffer("crown");
    EXPECT_EQ(window.currentFrame(), 2);
    EXPECT_TRUE(window.cont.children().empty());
    window.displayOffers(offersOf({"fez"}), {});
    EXPECT_TRUE(window.cont.children().empty()) << "the grid never covers the own offer";

    trade_actions_1054& panel = window.trade_actions;
    window.itemUpdate(1, "halo", 3);
    EXPECT_FALSE(panel.partnerView()) << "nothing shows before a buyer";
    // The last argument is the buyer's pet, and its display shows only when there is one. While a
    // buyer is present the offer cannot be closed.
    window.traderFound("bob", {}, std::string("Rex"));
    EXPECT_FALSE(window.close_offer_btn.visible);
    EXPECT_TRUE(panel.partner.petminidisp.visible);
    window.itemUpdate(2, "halo", 3);
    window.coinsUpdate(250);
    EXPECT_EQ(panel.partner.item2.inner.item_name(), "halo");
    EXPECT_EQ(panel.partner.item2.inner.amount(), 3);
    EXPECT_EQ(panel.partner.coins_txt.text(), "250 Coins");
    // An empty id takes the item out of its slot.
    window.itemUpdate(2, "", 1);
    EXPECT_FALSE(panel.partner.item2.inner.visible);

    // The yes button must wait for the partner's lock, so that nobody agrees to items that can
    // still change.
    EXPECT_FALSE(panel.partner.yes_btn.visible);
    window.partnerLocked();
    EXPECT_TRUE(panel.partner.yes_btn.visible && panel.partner.unlock_btn.visible && panel.partner.lockedov.visible);
    EXPECT_FALSE(panel.partner.waiting.visible);

    // A blacklisted item leads to a notice through rejectPartner.
    window.itemUpdate(3, "vip", 1);
    EXPECT_EQ(notices, std::vector<std::string>{"Your partner tried to offer a blacklisted item! Report if you want!"});

    window.partnerDisconnected();
    EXPECT_FALSE(panel.partnerView());
    EXPECT_TRUE(window.close_offer_btn.visible);
    // The first buyer left a lock, an item and a pet behind. None of them may show for the next
    // one.
    window.traderFound("cat", {}, std::nullopt);
    EXPECT_FALSE(panel.partner.petminidisp.visible);
    EXPECT_FALSE(panel.partner.lockedov.visible) << "a new buyer starts afresh";
    EXPECT_FALSE(panel.partner.item2.inner.visible);
}

}  // namespace
}  // namespace pomvale::marketplace
