// The two sides of a trade, the deal counter and its limit, as the trading screen runs them.

#include <algorithm>

#include "catalog/shop.h"
#include "marketplace/marketplace.h"
#include "marketplace/trading_screen.h"
#include "protocol/rooms/marketplace.h"
#include "shell/game_root.h"

namespace pomvale::marketplace {
namespace {

namespace wire = protocol::marketplace;

/// Guards the make-offer button against a second picker.
constexpr Millis kMakeOfferGuard = 1000ms;
/// The make-offer button rests this long after a deal, and its countdown shows it.
constexpr int kAfterDealSeconds = 5;
/// The coin watch keeps its eyes shut this long after a trade has closed.
constexpr Millis kDoingTradeLinger = 14000ms;
// Pause between a successful deal and the wallet's refresh. Another deal within it starts the
// pause again, so the two share one refresh.
constexpr Millis kVaultRefreshDelay = 800ms;
/// Deals from which the "dealer" award is earned: above this many.
constexpr int kDealerAbove = 9;

bool blacklisted(std::string_view item) {
    return std::ranges::find(catalog::tradeBlacklist(), item) != catalog::tradeBlacklist().end();
}

}  // namespace

// Asks the wallet on each call, so a change there counts at once. A pass lifts the limit in
// selectedOffer and also keeps closeTradeSuccessful from counting the deal.
bool TradingScreen::hasPass() const {
    return root.wallet.hasItem(wire::kTradingPass);
}

// Without account stats the count reads as zero.
int TradingScreen::dealsToday() const {
    return root.account.stats ? root.account.stats->market.deals_today : 0;
}

void TradingScreen::showDealCount() {
    maxdeals_txt.setText(hasPass() ? "(unlimited deals)"
                                   : "(" + std::to_string(dealsToday()) + " deals of " +
                                         std::to_string(wire::kDealsPerDay) + ")");
}

void TradingScreen::showMakeOffer(bool shown) {
    make_offer_btn.visible = shown;
}

// Posting an offer.

void TradingScreen::mk_offer() {
    if (!canmk || !root.features.items.pickOwnItemOn) return;
    // The guard is reopened by time, not by the picker's closing: a second press within 1000 ms is
    // ignored, a later one opens the picker again.
    canmk = false;
    canmkTimer_.cancel();
    canmkTimer_ = after(kMakeOfferGuard, [this] { canmk = true; });
    root.features.items.pickOwnItemOn(windows, "Choose an item to offer",
                                      [this](const std::optional<std::string>& item) { makeOffer(item); });
}

void TradingScreen::makeOffer(const std::optional<std::string>& item) {
    // Returns before any state changes, so the give dialog also stays as it was.
    if (item && blacklisted(*item)) return root.alert("This item is blacklisted!");
    // No item means that nothing was chosen: no offer is posted, and only the give dialog is
    // hidden.
    if (item) {
        myOffer = {.item = *item,
                   .seller_name = root.account.fbname,
                   .mp_id = myTraderID_,
                   .bg = root.account.stats ? root.account.stats->bg : ""};
        // Marks this screen as the seller's side, on which partnerFound, acceptCurrentPartner and
        // the closing handlers depend. It stays set after the trade ends, until tradeOk writes a
        // new status for a buyer.
        tradeStatus_.iOffer = true;
        send(wire::kPostOffer(*item));
        offers_w.setupMyOffer(*item);
        showMakeOffer(false);
    }
    if (deal.hideGiveDialog) deal.hideGiveDialog();
}

// Picking an offer.

void TradingScreen::updateOffersList() {
    // Rebuilt from the records on each call, so callers change the record first and then call
    // this.
    std::vector<TraderOffer> offers;
    for (const TraderRecord& trader : traders_) {
        const TraderOffer& offer = trader.offer;
        // A record counts as an offer once it has both a seller name and an item. The own one is
        // left out, since offers_w shows it through setupMyOffer.
        if (!offer.seller_name.empty() && !offer.item.empty() && trader.mp_id != myTraderID_) offers.push_back(offer);
    }
    offers_w.displayOffers(std::move(offers), marketplace_enabledItems);
}

void TradingScreen::selectedOffer(const TraderOffer& offer) {
    if (!hasPass() && dealsToday() >= wire::kDealsPerDay) return root.alert(std::string(wire::kMaxDealsText));
    if (isTrading_) return;
    // Raised before the server has answered, so a second click can't ask for another trade
    // meanwhile. tradeOk needs it raised; a refusal, a closed offer or the end of the trade lowers
    // it.
    isTrading_ = true;
    send(wire::kWannaTrade(offer.mp_id));
}

void TradingScreen::tradeOk(std::int64_t seller, const std::string& item) {
    const TraderRecord* partner = trader(seller);
    // An answer is dropped if the seller has left or the request is no longer pending.
    if (!partner || !isTrading_) return;
    startPrivateChatWith(seller);
    // The status is replaced as a whole. With iOffer false this screen becomes the buyer's side,
    // and the seller's handlers return early from here on.
    tradeStatus_ = {.busy = true,
                    .partner_mpid = seller,
                    .iOffer = false,
                    .partner = *partner,
                    .seller_name = partner->fb_name,
                    .outfit = partner->outfit,
                    .item = item};
    showMakeOffer(false);
    openTradeWindow();
}

void TradingScreen::openTradeWindow() {
    if (deal.openTradeWindow) deal.openTradeWindow(tradeStatus_);
    if (deal.hideGiveDialog) deal.hideGiveDialog();
}

void TradingScreen::closeTradeWindow() {
    if (deal.closeTradeWindow) deal.closeTradeWindow();
}

// The seller's side.

void TradingScreen::partnerFound(std::int64_t buyer) {
    const TraderRecord* partner = trader(buyer);
    // Only a seller whose offer still stands takes a buyer; an answer that crosses with
    // closeCurrentOffer finds the item empty and is ignored.
    if (!partner || !tradeStatus_.iOffer || myOffer.item.empty()) return;
    offers_w.traderFound(partner->fb_name, partner->outfit, partner->petName);
    tradeStatus_.busy = true;
    tradeStatus_.partner_mpid = buyer;
    tradeStatus_.partner = *partner;
    startPrivateChatWith(buyer);
}

void TradingScreen::tradeLocked() {
    if (tradeStatus_.iOffer) offers_w.partnerLocked();
}

// Turns the buyer away but keeps the offer: myOffer and iOffer stay, so partnerFound can take the
// next one.
void TradingScreen::rejectCurrentPartner() {
    if (!tradeStatus_.busy || tradeStatus_.partner_mpid < 0 || !tradeStatus_.iOffer) return;
    // Must precede the reset below, which overwrites the partner's id with -1.
    send(wire::kRejectTrade(tradeStatus_.partner_mpid));
    stopPrivateChat();
    offers_w.partnerDisconnected();
    tradeStatus_.busy = false;
    tradeStatus_.partner_mpid = -1;
}

void TradingScreen::unlockCurrentPartner() {
    if (!tradeStatus_.busy || tradeStatus_.partner_mpid < 0 || !tradeStatus_.iOffer || myOffer.item.empty()) return;
    send(wire::kUnlockTrade(tradeStatus_.partner_mpid));
    root.sounds.play("locksound"_sound);
    offers_w.trade_actions.showUnlocked();
}

void TradingScreen::acceptCurrentPartner() {
    if (!tradeStatus_.busy || tradeStatus_.partner_mpid < 0 || !tradeStatus_.iOffer || myOffer.item.empty()) return;
    // The timer from an earlier trade may still be running. Left alone, it would lower doingTrade_
    // up to 14 seconds after that trade closed, in the middle of this one.
    doingTradeTimer_.cancel();
    back_btn.visible = false;
    send(wire::kAcceptTrade(tradeStatus_.partner_mpid));
    // With busy down, a second accept, reject or unlock stops at its first test. The partner's id
    // stays, so userLeft still notices if the partner goes.
    tradeStatus_.busy = false;
    offers_w.showList();
    isTrading_ = true;
    updateOffersList();
    stopPrivateChat();
    trading_ov.visible = true;
    doingTrade_ = true;
}

void TradingScreen::closeCurrentOffer() {
    // Without a standing offer there is nothing to withdraw, and no message is sent.
    if (myOffer.item.empty()) return;
    myOffer.item.clear();
    send(wire::kCloseOffer());
    offers_w.showList();
    isTrading_ = false;
    showMakeOffer(true);
    updateOffersList();
}

void TradingScreen::tradePartnerDisonnected() {
    // For the seller only, who goes back to waiting with the offer intact; a buyer's trade ends
    // through offerIsClosed or tradeRejected.
    if (!tradeStatus_.iOffer) return;
    stopPrivateChat();
    offers_w.partnerDisconnected();
    tradeStatus_.busy = false;
    tradeStatus_.partner_mpid = -1;
    if (deal.closeConsentWindow) deal.closeConsentWindow();
}

// The buyer's side.

void TradingScreen::leaveCurrentOffer() {
    // Sent first, while the partner's id is still known.
    send(wire::kLeaveTrade(tradeStatus_.partner_mpid));
    tradeStatus_.partner_mpid = -1;
    tradeStatus_.busy = false;
    myOffer.item.clear();
    showMakeOffer(true);
    isTrading_ = false;
    stopPrivateChat();
}

void TradingScreen::tradeRejected() {
    // Only a buyer can be rejected. The flags are lowered before the alert, so another offer can
    // be chosen afterwards.
    if (tradeStatus_.iOffer) return;
    tradeStatus_.busy = false;
    tradeStatus_.partner_mpid = -1;
    isTrading_ = false;
    showMakeOffer(true);
    stopPrivateChat();
    root.alert("Your trading-partner is uninterested!");
    closeTradeWindow();
}

void TradingScreen::offerIsClosed() {
    if (tradeStatus_.iOffer) return;
    isTrading_ = false;
    showMakeOffer(true);
    stopPrivateChat();
    root.alert("Offer is closed!");
    closeTradeWindow();
}

void TradingScreen::tradeUnLocked() {
    if (!tradeStatus_.iOffer && deal.unlockedOffer) deal.unlockedOffer();
}

// Both sides.

void TradingScreen::doingTradeStarted() {
    if (deal.closeConsentWindow) deal.closeConsentWindow();
    trading_ov.visible = true;
    if (deal.hideTradeWindow) deal.hideTradeWindow();
    // Stays up through the trade and beyond it: closeTrade lowers it only after its linger.
    doingTrade_ = true;
}

void TradingScreen::tradeSuccess(std::int64_t partner) {
    // A partner who has already left gets no give dialog, but the deal is closed and counted all
    // the same.
    if (const TraderRecord* record = trader(partner); record && deal.initGiveDialog)
        deal.initGiveDialog(partner, record->fb_uid);
    closeTradeSuccessful();
    // Comes after closing, which makes the button visible again; this greys it out for the rest
    // period.
    disableMakeOffer();
}

// Ends the trade through closeTrade alone, so a failed trade isn't counted as a deal and the
// make-offer button isn't locked.
void TradingScreen::tradeFail(std::int64_t code) {
    root.alert(code == wire::kFailCancelled ? "Trade cancelled!" : "Trade error: " + std::to_string(code));
    closeTrade();
    if (deal.closeConsentWindow) deal.closeConsentWindow();
}

// The common end of a trade, successful or not. iOffer is still valid here and decides which
// side's view is put away: the seller's own offer or the buyer's trade window.
void TradingScreen::closeTrade() {
    tradeStatus_.busy = false;
    tradeStatus_.partner_mpid = -1;
    isTrading_ = false;
    stopPrivateChat();
    if (tradeStatus_.iOffer) {
        myOffer.item.clear();
        // An offer that the trade ended is gone from the room, so the own view gives way to the list.
        if (offers_w.currentFrame() == 2) offers_w.showList();
    } else {
        closeTradeWindow();
    }
    showMakeOffer(true);
    back_btn.visible = true;
    trading_ov.visible = false;
    updateOffersList();
    // Each closing starts the full linger again, so an older timer can't lower the flag early.
    doingTradeTimer_.cancel();
    doingTradeTimer_ = after(kDoingTradeLinger, [this] { doingTrade_ = false; });
}

void TradingScreen::closeTradeSuccessful() {
    closeTrade();
    if (!hasPass() && root.account.stats) {
        // Raised before the text and the award below read it. With 9 deals so far this makes 10,
        // which is above kDealerAbove and earns the award; a pass holder's count doesn't move.
        ++root.account.stats->market.deals_today;
        root.account.save();
    }
    showDealCount();
    if (dealsToday() > kDealerAbove) root.progress.addAchievement("dealer");
    if (deal.showDealMessage) deal.showDealMessage();
    vaultRefresh_.cancel();
    vaultRefresh_ = after(kVaultRefreshDelay, [this] { root.wallet.refresh(); });
}

void TradingScreen::disableMakeOffer() {
    // Disabled rather than hidden: showMakeOffer governs visibility separately, so a call to it
    // during the rest can't unlock the button.
    make_offer_btn.setEnabled(false);
    offer_lock_disp.startCount(kAfterDealSeconds);
    // A second deal during the rest gets its own full five seconds, where the older timer would
    // have unlocked the button too soon.
    makeOfferLock_.cancel();
    makeOfferLock_ = after(std::chrono::seconds(kAfterDealSeconds), [this] { enableMakeOffer(); });
}

void TradingScreen::enableMakeOffer() {
    make_offer_btn.setEnabled(true);
    offer_lock_disp.visible = false;
}

}  // namespace pomvale::marketplace
