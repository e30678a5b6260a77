/*
 * Opens each window of a deal directly and checks its rules without a marketplace around it. The
 * counter-offer reports to callbacks that write every message as one line into a shared list, so a
 * test can compare the exact messages and their order, including the ones that must not be sent.
 * Other tests cover the consent window, the trust dialog with its notice, and the closing
 * celebration. Where another window covers a button, or a test needs many presses, the control is
 * called directly instead of being clicked.
 */
#include "items/wardrobe/item_picker.h"
#include "marketplace/deal/consent_window.h"
#include "marketplace/deal/counter_offer.h"
#include "marketplace/deal/deal_message.h"
#include "marketplace/deal/trust.h"
#include "play/playground.h"
#include "shell/game_root.h"

namespace pomvale::test {
namespace {

using namespace marketplace::deal;

/// The windows of a marketplace deal, opened on a real game by hand, with what they send written down.
class DealWindows : public Playground {
protected:
    // Opens the window against partner 7, so each line in the list except "leave" begins with 7.
    // The callbacks write into the fixture and the picker callback keeps a reference to the seat,
    // so both must outlive the window.
    trade_w& counterOffer(Seat& seat, const std::string& offered = "halo") {
        auto& window = seat.root().open<trade_w>(
            "ctr_w",
            CounterOfferHost{
                .itemChanged = [this](int partner, int slot, const std::string& item,
                                      int quantity) { sent.push_back(fmt(partner, slot, item, quantity)); },
                .coinsChanged = [this](int partner, int coins) { sent.push_back(fmt(partner, "coins", coins)); },
                .locked = [this](int partner) { sent.push_back(fmt(partner, "lock")); },
                .leave = [this] { sent.push_back("leave"); },
                .pickItem = [&seat](auto chosen) -> Ref<Node> {
                    // The picker is given the vault as the game knows it at this moment, together
                    // with the callback that carries the choice back to the slot.
                    return seat.root().open<items::items_table>(
                        "items_table",
                        items::PickerRequest{
                            .title = "Give", .items = seat.root().client.vault.items(), .ccb = std::move(chosen)});
                },
            });
        window.setup({.partner_mpid = 7, .item = offered, .seller_name = "bob", .petName = "Rex"});
        backend.play(700ms);
        return window;
    }
    /// Presses an empty slot and picks the item from the picker that opens.
    void choose(Seat& seat, int slot, const std::string& item) {
        seat.click("ctr_w.item" + std::to_string(slot));
        backend.play(300ms);
        // A failed ASSERT leaves this helper only, and the test that called it goes on.
        ASSERT_TRUE(seat.shows("items_table"));
        seat.click("items_table.cont." + item);
        backend.play(300ms);
    }
    // Joins the values with single spaces, from left to right. The values 7, "coins" and 0 become
    // "7 coins 0".
    template <typename... Values>
    static std::string fmt(const Values&... values) {
        std::string line;
        ((line += (line.empty() ? "" : " ") + text(values)), ...);
        return line;
    }
    // An empty name is written as two quotation marks, so that a cleared slot can be seen in the
    // line and does not look like a missing value.
    static std::string text(const std::string& value) { return value.empty() ? "\"\"" : value; }
    static std::string text(const char* value) { return value; }
    static std::string text(int value) { return std::to_string(value); }

    std::vector<std::string> sent;
};

TEST_F(DealWindows, ASlotTakesOnlyAnItemThatMayBeGivenAndNotTwice) {
    backend.give("ann", "halo");
    backend.give("ann", "onemil");
    backend.give("ann", "fez", 3);
    Seat& ann = join("ann");
    trade_w& window = counterOffer(ann, "halo");
    EXPECT_EQ(ann.text("ctr_w.seller.name_txt"), "bob");
    EXPECT_EQ(ann.text("ctr_w.seller.petminidisp.name_txt"), "Rex");
    EXPECT_EQ(ann.get("ctr_w.item_mc").currentFrame(), 2);

    const std::pair<std::string, std::string> refusals[] = {
        {"halo", "You cannot give the item that is being offered!"},
        {"onemil", "That item is blacklisted!"},
    };
    // Both attempts use slot 1. This works because a refusal leaves the slot empty, so pressing it
    // opens the picker again.
    for (const auto& [item, alert] : refusals) {
        choose(ann, 1, item);
        EXPECT_EQ(ann.takeAlert(), alert) << item;
        EXPECT_EQ(window.slotItem(1), "");
    }
    // The second fez is refused although three are owned: one item may fill one slot, and more of
    // it has to be added there.
    choose(ann, 1, "fez");
    choose(ann, 2, "fez");
    EXPECT_EQ(ann.takeAlert(), "You're offering that item already!");
    EXPECT_EQ(window.slotItem(2), "");

    // Filled slots grow by one up to what the vault holds; remove empties the slot whatever it held.
    ann.hover(ann.centreOf("ctr_w.item1"));
    // The slot starts at 1 and the vault holds 3, so the first two of the four presses count and
    // the others do nothing.
    for (int press = 0; press < 4; ++press) ann.click("ctr_w.itemoptions.add_btn");
    EXPECT_EQ(window.slotQuantity(1), 3);
    EXPECT_EQ(ann.text("ctr_w.item1.inner.amount_txt"), "3");
    ann.hover(ann.centreOf("ctr_w.item1"));
    ann.click("ctr_w.itemoptions.remove_btn");
    EXPECT_EQ(ann.get("ctr_w.item1").currentFrame(), 1);
    EXPECT_FALSE(ann.shows("ctr_w.itemoptions"));
    choose(ann, 2, "fez");
    EXPECT_EQ(window.slotItem(2), "fez") << "a removed item can be chosen again";
    // Refused choices and presses beyond the stock send no line. Clearing the slot is reported as
    // an empty name with the quantity 1.
    EXPECT_THAT(sent, testing::ElementsAre("7 1 fez 1", "7 1 fez 2", "7 1 fez 3", "7 1 \"\" 1", "7 2 fez 1"));
}

TEST_F(DealWindows, ASlotStopsAtAThousandOfAnItem) {
    // Five more than the limit, so that the slot is stopped by the limit of 1000 and not by the
    // stock.
    backend.give("ann", "fez", 1005);
    Seat& ann = join("ann");
    trade_w& window = counterOffer(ann);
    choose(ann, 3, "fez");
    // addCItem is not told a slot. It works on the one under the pointer, so the hover must come
    // first.
    ann.hover(ann.centreOf("ctr_w.item3"));
    // From 1, the slot reaches 1000 after 999 calls. The remaining 101 must change nothing.
    for (int press = 0; press < 1100; ++press) window.addCItem();
    EXPECT_EQ(window.slotQuantity(3), 1000);
    EXPECT_EQ(sent.back(), "7 3 fez 1000");
}

TEST_F(DealWindows, TheCoinEntryTakesWhatThePlayerHasUpToFiveThousand) {
    struct Case {
        int owned;
        std::string typed;
        std::string alert;  ///< none when taken
    };
    // The limit is tested before the purse: 6000 typed with 2000 owned is "too many", not "not
    // enough". An empty entry is refused, while a typed 0 is taken. The twenty nines do not fit in
    // 64 bits and must still end in the ordinary alert.
    const Case cases[] = {
        {6000, "5000", ""},
        {6000, "5001", "Too many coins!"},
        {2000, "3000", "You dont have enough coins!"},
        {2000, "6000", "Too many coins!"},
        {2000, "", "You dont have enough coins!"},
        {2000, "99999999999999999999", "Too many coins!"},
        {2000, "0", ""},
    };
    Seat& ann = join("ann");
    trade_w& window = counterOffer(ann);
    for (const Case& c : cases) {
        backend.setCoins("ann", c.owned);
        // The game keeps its own count of the coins, so it has to fetch the new amount before the
        // entry can be judged by it.
        ann.root().wallet.refresh();
        backend.play(300ms);
        ASSERT_EQ(ann.root().wallet.coins(), c.owned);
        // After a refused case the entry is still open, and pressing the button again must not
        // close it.
        ann.click("ctr_w.coins_btn");
        ASSERT_TRUE(ann.shows("ctr_w.coins_selector"));
        ann.fill("ctr_w.coins_selector.coins_txt", c.typed);
        ann.click("ctr_w.coins_selector.ok_btn");
        EXPECT_EQ(ann.takeAlert(), c.alert) << c.typed;
        EXPECT_EQ(ann.shows("ctr_w.coins_selector"), !c.alert.empty()) << "an alert leaves the entry open";
        if (c.alert.empty()) {
            EXPECT_EQ(ann.text("ctr_w.coins_txt"), c.typed + " Coins");
        }
    }
    // The zero comes from the last case, which was taken. Only the two accepted amounts were sent.
    EXPECT_EQ(window.coins(), 0);
    EXPECT_THAT(sent, testing::ElementsAre("7 coins 5000", "7 coins 0"));
}

TEST_F(DealWindows, ALockedOfferTakesNoChangesUntilTheSellerSendsItBack) {
    backend.give("ann", "fez", 2);
    Seat& ann = join("ann");
    trade_w& window = counterOffer(ann);
    choose(ann, 1, "fez");
    // A picker left open when OK is pressed goes away and answers nothing.
    ann.click("ctr_w.item2");
    backend.play(300ms);
    ASSERT_TRUE(ann.shows("items_table"));
    window.ok_btn.handle(Gesture::Press);  // the picker covers the button
    backend.play(100ms);
    EXPECT_FALSE(ann.find("items_table"));
    EXPECT_TRUE(ann.shows("ctr_w.lockov") && ann.shows("ctr_w.waiting"));
    EXPECT_FALSE(ann.shows("ctr_w.ok_btn"));
    // Two fez are owned and one is in the slot, so it is the lock, not the stock, that stops this
    // addition. The press on the empty third slot must not open a picker either.
    ann.hover(ann.centreOf("ctr_w.item1"));
    window.addCItem();
    ann.click("ctr_w.item3");
    backend.play(300ms);
    EXPECT_FALSE(ann.find("items_table"));
    EXPECT_EQ(window.slotQuantity(1), 1);

    // Called by hand in place of the seller's message.
    window.unlockedOffer();
    EXPECT_FALSE(ann.shows("ctr_w.lockov") || ann.shows("ctr_w.waiting"));
    EXPECT_EQ(window.slotItem(1), "fez") << "the slots keep what they held";
    ann.hover(ann.centreOf("ctr_w.item1"));
    ann.click("ctr_w.itemoptions.add_btn");
    ann.click("ctr_w.item3");
    backend.play(300ms);
    ASSERT_TRUE(ann.shows("items_table"));
    // The picker is open and covers this button too, so the press goes to the button itself.
    window.leave_btn.handle(Gesture::Press);
    backend.play(100ms);
    EXPECT_FALSE(ann.find("ctr_w") || ann.find("items_table")) << "the picker goes with the window";
    // Nothing stands between the lock and the second fez, so the attempts made while locked were
    // not sent.
    EXPECT_THAT(sent, testing::ElementsAre("7 1 fez 1", "7 lock", "7 1 fez 2", "leave"));
}

TEST_F(DealWindows, TheConsentWindowPacksEachSideFromItsFirstCell) {
    Seat& ann = join("ann");
    // The callbacks hold this list by reference, so it must live as long as the window can answer.
    std::vector<std::string> answers;
    auto& window = ann.root().open<trade_consent_w>(
        "consent_w", trade_consent_w::Answers{.consent = [&] { answers.push_back("consent"); },
                                              .refuse = [&] { answers.push_back("refuse"); }});
    // Filled places 0 and 3 leave a gap. Once packed, they show in cells 1 and 2, and cell 3 stays
    // empty.
    protocol::marketplace::Slots give;
    give[0] = {"fez", 4};
    give[3] = {"halo", 1};
    // Bob is a real player here because the card looks up his trust and reports by his id.
    Seat& bob = join("bob");
    window.init({.mp_id = 3, .fb_uid = bob.root().account.fbuid, .fb_name = "bob"}, packed(give), {{"ninjakick", 1}}, 0,
                120);
    // The card stays on its first frame until the lookup has answered, and then turns to the
    // filled one.
    EXPECT_EQ(ann.get("consent_w.partner_disp").currentFrame(), 1);
    backend.play(600ms);
    EXPECT_EQ(ann.get("consent_w.partner_disp").currentFrame(), 2);
    EXPECT_EQ(ann.text("consent_w.partner_disp.name_txt"), "bob");
    EXPECT_EQ(ann.text("consent_w.partner_disp.trust_txt"), "Trust: 0");
    EXPECT_EQ(ann.text("consent_w.partner_disp.reports_txt"), "Reports: 0");
    EXPECT_EQ(ann.get("consent_w.give_disp.item1").currentFrame(), 2);
    EXPECT_EQ(ann.text("consent_w.give_disp.item1.inner.amount_txt"), "4");
    EXPECT_EQ(ann.get("consent_w.give_disp.item2").currentFrame(), 2);
    // A single item shows no amount.
    EXPECT_EQ(ann.text("consent_w.give_disp.item2.inner.amount_txt"), "");
    EXPECT_EQ(ann.get("consent_w.give_disp.item3").currentFrame(), 1);
    EXPECT_EQ(ann.text("consent_w.give_disp.coins.coins_txt"), "0");
    EXPECT_EQ(ann.text("consent_w.get_disp.coins.coins_txt"), "120");
    EXPECT_EQ(ann.get("consent_w.get_disp.item1").currentFrame(), 2);

    ann.click("consent_w.ok_btn");
    EXPECT_TRUE(ann.shows("consent_w.waitingforpartn"));
    // With both buttons gone, a player who has consented can neither answer twice nor take it
    // back.
    EXPECT_FALSE(ann.shows("consent_w.ok_btn") || ann.shows("consent_w.no_btn"));
    EXPECT_THAT(answers, testing::ElementsAre("consent"));
}

TEST_F(DealWindows, APointThatTheServiceRefusesIsThePlayersAgainAndNobodyIsTold) {
    Seat& ann = join("ann");
    Seat& bob = join("bob");
    std::vector<protocol::Integer> told;
    auto& dialog = ann.root().add<givetrust_w_1081>("trust_w", {300, 0}, ann.root(),
                                                    [&told](protocol::Integer partner) { told.push_back(partner); });
    EXPECT_EQ(dialog.y, givetrust_w_1081::kHiddenY);
    // This player's question must stay the one on screen when a second comes in, which would
    // otherwise ask about somebody else.
    dialog.initGiveDialog(5, bob.root().account.fbuid);
    dialog.initGiveDialog(6, ann.root().account.fbuid);  // while the first is asked, ignored
    backend.play(600ms);
    EXPECT_EQ(ann.text("trust_w.deal_txt"), "Happy with bob's deal?");
    EXPECT_EQ(ann.text("trust_w.left_txt"), "3 left");
    EXPECT_EQ(dialog.y, givetrust_w_1081::kShownY);

    // The dialog counts the point as spent or not by the service's reply, so the count is read
    // again after it.
    ann.click("trust_w.give_btn");
    EXPECT_EQ(ann.get("trust_w.give_btn").currentFrame(), 4);
    backend.play(1s);
    // The two have made no deal, so the service turns the point down.
    EXPECT_EQ(ann.text("trust_w.left_txt"), "3 left");
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(dialog.y, givetrust_w_1081::kHiddenY);
    // The dialog is already out of sight, so the click goes straight to the button. It must not
    // ask the service a second time.
    dialog.give_btn.handle(Gesture::Click);
    backend.play(600ms);
    EXPECT_EQ(ann.text("trust_w.left_txt"), "3 left") << "one press a dialog";
    EXPECT_FALSE(dialog.busy());
}

TEST_F(DealWindows, EachTrustNoticeClosesItself) {
    Seat& ann = join("ann");
    // The references turn false when their window is gone, which tells apart two notices that are
    // open together.
    const Ref<trust_rec_w> first = showTrustRec(ann.root(), ann.root(), shell::ListedPlayer{.fb_name = "bob"});
    const Ref<trust_rec_w> second = showTrustRec(ann.root(), ann.root(), std::nullopt);
    backend.play(400ms);
    EXPECT_EQ(first->alpha, 1);
    EXPECT_EQ(first->p_disp.player().fb_name, "bob");
    EXPECT_EQ(second->p_disp.player().fb_name, "") << "a giver who has left shows an empty row";
    // Closing the first must leave the second open, so each notice has to act on itself.
    first->ok_btn.handle(Gesture::Click);
    backend.play(300ms);
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);
    second->ok_btn.handle(Gesture::Click);
    backend.play(300ms);
    EXPECT_FALSE(second);
}

TEST_F(DealWindows, TheDealCelebrationTakesItselfAwayAfterItsLastFrame) {
    Seat& ann = join("ann");
    showDealMessage(ann.root(), ann.root());
    ann.frames(1);
    EXPECT_TRUE(ann.shows("deal_msg"));
    // With the one frame before, this comes to two frames short of the last, and the message must
    // still be there. Three more pass the last frame by one.
    ann.frames(deal_msg::kLastFrame - 3);
    EXPECT_TRUE(ann.find("deal_msg"));
    ann.frames(3);
    EXPECT_FALSE(ann.find("deal_msg"));
}

}  // namespace
}  // namespace pomvale::test
