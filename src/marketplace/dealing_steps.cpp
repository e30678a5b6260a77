// The steps of a trade on both sides, from the seller's yes or the buyer's request to the deal or its failure.

#include "marketplace/dealing.h"
#include "marketplace/trading_screen.h"
#include "protocol/rooms/marketplace.h"
#include "shell/game_root.h"

namespace pomvale::marketplace {
namespace {

namespace wire = protocol::marketplace;

/// The make-offer button rests this long after a deal, and its countdown shows it.
constexpr int kAfterDealSeconds = 5;
/// The coin watch keeps its eyes shut this long after a trade has closed.
constexpr Millis kDoingTradeLinger = 14000ms;
// The pause between a closed deal and the wallet's refresh.
constexpr Millis kVaultRefreshDelay = 800ms;
/// Deals from which the "dealer" award is earned: above this many.
constexpr int kDealerAbove = 9;

}  // namespace

// The buyer's start of a trade. It counts only while a request is running and the seller is still
// known. The status is built afresh rather than patched, so nothing of an earlier trade stays in
// it, and iOffer = false sends the later steps down the buyer's branch.
void Dealing::tradeOk(std::int64_t seller, const std::string& item) {
    const TraderRecord* partner = trader(seller);
    if (!partner || !isTrading_) return;
    screen_.chat.startPrivateChatWith(seller);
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

// The hooks in `deal` may be unset, so each is tested before the call. A give dialog still open
// from the last deal makes way for the new trade.
void Dealing::openTradeWindow() {
    if (deal.openTradeWindow) deal.openTradeWindow(tradeStatus_);
    if (deal.hideGiveDialog) deal.hideGiveDialog();
}

void Dealing::closeTradeWindow() {
    if (deal.closeTradeWindow) deal.closeTradeWindow();
}

// The seller's side.

void Dealing::partnerFound(std::int64_t buyer) {
    // The status must say that the player offers, and the item must still be there: a request that
    // arrives after the offer was withdrawn changes nothing. The busy flag and partner id set
    // below are what reject, unlock and accept test before they send anything.
    const TraderRecord* partner = trader(buyer);
    if (!partner || !tradeStatus_.iOffer || myOffer.item.empty()) return;
    offers_w.traderFound(partner->fb_name, partner->outfit, partner->petName);
    tradeStatus_.busy = true;
    tradeStatus_.partner_mpid = buyer;
    tradeStatus_.partner = *partner;
    screen_.chat.startPrivateChatWith(buyer);
}

void Dealing::tradeLocked() {
    if (tradeStatus_.iOffer) offers_w.partnerLocked();
}

// Turns away the buyer but keeps the offer: myOffer and isTrading_ stay as they are, and the own
// view goes back to waiting for the next one.
void Dealing::rejectCurrentPartner() {
    if (!tradeStatus_.busy || tradeStatus_.partner_mpid < 0 || !tradeStatus_.iOffer) return;
    // The message is addressed with partner_mpid, so it must go out before the id is reset.
    send(wire::kRejectTrade(tradeStatus_.partner_mpid));
    screen_.chat.stopPrivateChat();
    offers_w.partnerDisconnected();
    tradeStatus_.busy = false;
    tradeStatus_.partner_mpid = -1;
}

// The status stays busy with the same partner, so the seller can still accept or reject
// afterwards.
void Dealing::unlockCurrentPartner() {
    if (!tradeStatus_.busy || tradeStatus_.partner_mpid < 0 || !tradeStatus_.iOffer || myOffer.item.empty()) return;
    send(wire::kUnlockTrade(tradeStatus_.partner_mpid));
    root_.sounds.play("locksound"_sound);
    offers_w.trade_actions.showUnlocked();
}

void Dealing::acceptCurrentPartner() {
    if (!tradeStatus_.busy || tradeStatus_.partner_mpid < 0 || !tradeStatus_.iOffer || myOffer.item.empty()) return;
    // The linger of an earlier trade must not end inside this one: a trade closed 10 seconds ago
    // would otherwise clear doingTrade_ 4 seconds from now.
    doingTradeTimer_.cancel();
    screen_.back_btn.visible = false;
    send(wire::kAcceptTrade(tradeStatus_.partner_mpid));
    // With busy off, a second accept, reject or unlock stops at its guard. The partner id stays
    // until closeTrade.
    tradeStatus_.busy = false;
    // The grid takes offers in its list view alone, so the view changes before the list is filled.
    offers_w.showList();
    isTrading_ = true;
    updateOffersList();
    screen_.chat.stopPrivateChat();
    trading_ov.visible = true;
    doingTrade_ = true;
}

// An empty item means that there is no own offer, so a repeated call sends nothing.
void Dealing::closeCurrentOffer() {
    if (myOffer.item.empty()) return;
    myOffer.item.clear();
    send(wire::kCloseOffer());
    offers_w.showList();
    isTrading_ = false;
    showMakeOffer(true);
    updateOffersList();
}

// The buyer has gone, but the offer stands: only the partner is cleared, and a consent question
// about that partner is closed.
void Dealing::tradePartnerDisonnected() {
    if (!tradeStatus_.iOffer) return;
    screen_.chat.stopPrivateChat();
    offers_w.partnerDisconnected();
    tradeStatus_.busy = false;
    tradeStatus_.partner_mpid = -1;
    if (deal.closeConsentWindow) deal.closeConsentWindow();
}

// The buyer's side.

void Dealing::leaveCurrentOffer() {
    // Sent first, because the next line wipes the id it needs.
    send(wire::kLeaveTrade(tradeStatus_.partner_mpid));
    tradeStatus_.partner_mpid = -1;
    tradeStatus_.busy = false;
    myOffer.item.clear();
    showMakeOffer(true);
    isTrading_ = false;
    screen_.chat.stopPrivateChat();
}

// Ends the buyer's request. A seller returns at once, since this answer concerns the other side.
void Dealing::tradeRejected() {
    if (tradeStatus_.iOffer) return;
    tradeStatus_.busy = false;
    tradeStatus_.partner_mpid = -1;
    isTrading_ = false;
    showMakeOffer(true);
    screen_.chat.stopPrivateChat();
    root_.alert("Your trading-partner is uninterested!");
    closeTradeWindow();
}

void Dealing::offerIsClosed() {
    if (tradeStatus_.iOffer) return;
    isTrading_ = false;
    showMakeOffer(true);
    screen_.chat.stopPrivateChat();
    root_.alert("Offer is closed!");
    closeTradeWindow();
}

void Dealing::tradeUnLocked() {
    if (!tradeStatus_.iOffer && deal.unlockedOffer) deal.unlockedOffer();
}

// Both sides.

void Dealing::doingTradeStarted() {
    // The trade window is only hidden here. On the buyer's side closeTrade closes it for good once
    // the result is in.
    if (deal.closeConsentWindow) deal.closeConsentWindow();
    trading_ov.visible = true;
    if (deal.hideTradeWindow) deal.hideTradeWindow();
    doingTrade_ = true;
}

void Dealing::tradeSuccess(std::int64_t partner) {
    // If the partner is no longer known, there is no give dialog, but the deal is still closed and
    // counted.
    if (const TraderRecord* record = trader(partner); record && deal.initGiveDialog)
        deal.initGiveDialog(partner, record->fb_uid);
    closeTradeSuccessful();
    // The lock comes last, as closing the trade has just brought the make-offer button back.
    disableMakeOffer();
}

// A failed trade goes through closeTrade directly, so it neither counts as a deal nor locks the
// make-offer button.
void Dealing::tradeFail(std::int64_t code) {
    root_.alert(code == wire::kFailCancelled ? "Trade cancelled!" : "Trade error: " + std::to_string(code));
    closeTrade();
    if (deal.closeConsentWindow) deal.closeConsentWindow();
}

// The common end of a trade, after success and failure alike. It resets the partner but leaves
// iOffer alone, which still tells the two sides apart below.
void Dealing::closeTrade() {
    tradeStatus_.busy = false;
    tradeStatus_.partner_mpid = -1;
    isTrading_ = false;
    screen_.chat.stopPrivateChat();
    if (tradeStatus_.iOffer) {
        myOffer.item.clear();
        // An offer that the trade ended is gone from the room, so the own view gives way to the list.
        if (offers_w.currentFrame() == 2) offers_w.showList();
    } else {
        closeTradeWindow();
    }
    showMakeOffer(true);
    screen_.back_btn.visible = true;
    trading_ov.visible = false;
    updateOffersList();
    doingTradeTimer_.cancel();
    // doingTrade_ stays true through the linger. The old timer is cancelled first, so the last
    // close decides: closes at 0 and 10 seconds clear the flag at 24, not at 14.
    doingTradeTimer_ = screen().after(kDoingTradeLinger, [this] { doingTrade_ = false; });
}

void Dealing::closeTradeSuccessful() {
    closeTrade();
    // Deals of a player with the pass are not counted here.
    if (!hasPass() && root_.account.stats) {
        ++root_.account.stats->market.deals_today;
        root_.account.save();
    }
    showDealCount();
    // The comparison is strict: 9 deals do not earn the award, 10 do.
    if (dealsToday() > kDealerAbove) root_.progress.addAchievement("dealer");
    if (deal.showDealMessage) deal.showDealMessage();
    // Two deals closed within the delay lead to a single refresh, after the second.
    vaultRefresh_.cancel();
    vaultRefresh_ = screen().after(kVaultRefreshDelay, [this] { root_.wallet.refresh(); });
}

void Dealing::disableMakeOffer() {
    make_offer_btn.setEnabled(false);
    offer_lock_disp.startCount(kAfterDealSeconds);
    // A lock begun at 0 and again at 3 seconds must last until 8. The first timer would open it at
    // 5.
    makeOfferLock_.cancel();
    makeOfferLock_ = screen().after(std::chrono::seconds(kAfterDealSeconds), [this] { enableMakeOffer(); });
}

void Dealing::enableMakeOffer() {
    make_offer_btn.setEnabled(true);
    offer_lock_disp.visible = false;
}

}  // namespace pomvale::marketplace
