// The deals' share of the room's messages, and the offers: posting one, picking another's, the consent and the counter.

#include "marketplace/dealing.h"

#include <algorithm>

#include "catalog/shop.h"
#include "marketplace/trading_screen.h"
#include "protocol/rooms/marketplace.h"
#include "shell/game_root.h"

namespace pomvale::marketplace {
namespace {

namespace wire = protocol::marketplace;
using protocol::Integer;
using protocol::Text;

/// Guards the make-offer button against a second picker.
constexpr Millis kMakeOfferGuard = 1000ms;
/// The max-deals overlay waits for far more deals than the limit, which the room list and the offers enforce.
constexpr int kMaxDealsOverlayAt = 100;

// Limits a wire number to the int range instead of letting it wrap: 3,000,000,000 becomes
// 2,147,483,647.
int narrow(Integer value) {
    return static_cast<int>(std::clamp<Integer>(value, INT32_MIN, INT32_MAX));
}

bool blacklisted(std::string_view item) {
    return std::ranges::find(catalog::tradeBlacklist(), item) != catalog::tradeBlacklist().end();
}

}  // namespace

// While visible, it covers the whole stage and keeps the pointer from what lies beneath.
Dealing::TradingOverlay::TradingOverlay(Place place) : Node(std::move(place)) {
    blocksPointer = true;
    hitArea = kStageRect;
}

Dealing::Dealing(TradingScreen& screen, shell::GameRoot& root)
    : TradingPart(screen),
      offers_w(at("offers_w", 230, 190), root.itemcats, root.sounds, root.random),
      screen_(screen),
      root_(root) {}

// Puts the state of a visit back to its start before connecting the buttons, so that no offer,
// trade or item filter survives from an earlier one.
void Dealing::enter() {
    trading_ov.visible = false;
    marketplace_enabledItems.clear();
    offer_lock_disp.visible = false;
    myOffer = {};
    tradeStatus_ = {};

    showDealCount();
    maxdeals_ov.visible = !hasPass() && dealsToday() >= kMaxDealsOverlayAt;

    make_offer_btn.onPress([this] { mk_offer(); });
    canmk = true;
    isTrading_ = false;

    offers_w.selectedOffer = [this](const TraderOffer& offer) { selectedOffer(offer); };
    offers_w.closeOffer = [this] { closeCurrentOffer(); };
    offers_w.rejectPartner = [this](const std::string& notice) {
        root_.alert(notice);
        rejectCurrentPartner();
    };
    offers_w.trade_actions.partner.yes_btn.onClick([this] { acceptCurrentPartner(); });
    offers_w.trade_actions.partner.no_btn.onClick([this] { rejectCurrentPartner(); });
    offers_w.trade_actions.partner.unlock_btn.onClick([this] { unlockCurrentPartner(); });
}

// Offers the message to each reader in turn. The final emit comes after them, so listeners on
// messages find the records and the trade state already updated.
void Dealing::handle(const protocol::Message& message) {
    // The screen has listed the traders that the room tells of, and their offers with them.
    if (wire::kJoinSuccess.read(message)) updateOffersList();
    // The player's own offer is skipped here, as makeOffer has already set it up on this side.
    if (const auto offer = wire::readOfferUpdate(message); offer && offer->seller != myTraderID())
        offerUpdate(offer->seller, offer->item, offer->bg);
    wire::kOfferClose.match(message, [this](Integer id) {
        TraderRecord* trader = screen_.traderOf(id);
        if (id == myTraderID() || !trader) return;
        // Emptying the item is enough to withdraw the offer, since updateOffersList leaves out
        // records without one. The trader stays listed.
        trader->offer.item.clear();
        updateOffersList();
    });
    wire::kTradeBusy.match(message, [this](Integer id, protocol::Flag busy) {
        TraderRecord* trader = screen_.traderOf(id);
        if (id == myTraderID() || !trader) return;
        // Kept in the record as well as shown, so that the mark survives the next rebuild of the
        // offer list.
        trader->offer.busy = busy;
        offers_w.setBusyOf(id, busy);
    });

    wire::kTrust.match(message, [this](Integer giver) {
        if (trader(giver) && deal.showTrustRec) deal.showTrustRec(giver);
    });
    wire::kPartnerFound.match(message, [this](Integer buyer) { partnerFound(buyer); });
    wire::kTradeOk.match(message, [this](Integer seller, const Text& item) { tradeOk(seller, item); });
    // Releases the hold that selectedOffer took, so that another offer can be picked.
    wire::kTradeGtfo.match(message, [this](Integer) { isTrading_ = false; });
    wire::kCloseTrade.match(message, [this](Integer) { offerIsClosed(); });
    wire::kTradeReject.match(message, [this](Integer) { tradeRejected(); });
    wire::kTradeLocked.match(message, [this](Integer) { tradeLocked(); });
    wire::kTradeUnlocked.match(message, [this](Integer) { tradeUnLocked(); });
    wire::kTradeLeave.match(message, [this](Integer) { tradePartnerDisonnected(); });
    wire::kTradeItemUpdate.match(message, [this](Integer, Integer slot, const Text& item, Integer quantity) {
        // Checked before narrowing, so an out-of-range slot is ignored instead of being clamped to
        // some other number.
        if (slot < 1 || slot > trade_actions_1054::kSlots) return;
        offers_w.itemUpdate(narrow(slot), item, narrow(quantity));
    });
    wire::kTradeCoinsUpdate.match(message, [this](Integer, Integer coins) { offers_w.coinsUpdate(coins); });
    wire::kDoingTrade.match(message, [this](Integer) { doingTradeStarted(); });
    wire::kTradeSuccess.match(message, [this](Integer, Integer partner) { tradeSuccess(partner); });
    wire::kTradeFail.match(message, [this](Integer, Integer code) { tradeFail(code); });
    if (const auto consent = wire::readConsent(message)) consentAsked(*consent);

    messages.emit(message);
}

void Dealing::traderLeft(std::int64_t id) {
    // What a partner's departure means depends on how far the trade has come. If the player is the
    // seller, or the consent window is open, it counts as a broken trade; a buyer who has not
    // reached consent just sees the offer close. The list is refreshed in either case, and also
    // when the trader was not the partner.
    if (id == tradeStatus_.partner_mpid) {
        const bool consenting = deal.consentShown && deal.consentShown();
        if (tradeStatus_.iOffer || consenting)
            tradePartnerDisonnected();
        else
            offerIsClosed();
    }
    updateOffersList();
}

// The desk.

Node& Dealing::windowLayer() {
    return screen_.windows;
}

void Dealing::send(protocol::Message message) const {
    screen_.send(std::move(message));
}

const TraderRecord* Dealing::trader(std::int64_t mpid) const {
    return screen_.trader(mpid);
}

std::int64_t Dealing::myTraderID() const {
    return screen_.myTraderID();
}

void Dealing::itemcatsUpdate(const catalog::EnabledCats& cats) {
    // The filter is stored because later rebuilds, triggered by room messages, have to apply it
    // again.
    marketplace_enabledItems = cats;
    updateOffersList();
}

// The deal counter and its limit.

bool Dealing::hasPass() const {
    return root_.wallet.hasItem(wire::kTradingPass);
}

int Dealing::dealsToday() const {
    // Without account statistics the count is 0, so neither the overlay nor the daily limit
    // applies.
    return root_.account.stats ? root_.account.stats->market.deals_today : 0;
}

void Dealing::showDealCount() {
    maxdeals_txt.setText(hasPass() ? "(unlimited deals)"
                                   : "(" + std::to_string(dealsToday()) + " deals of " +
                                         std::to_string(wire::kDealsPerDay) + ")");
}

void Dealing::showMakeOffer(bool shown) {
    make_offer_btn.visible = shown;
}

// Posting an offer.

void Dealing::offerUpdate(std::int64_t seller, const std::string& item, const std::string& bg) {
    TraderRecord* trader = screen_.traderOf(seller);
    // Updates from unlisted sellers or for blacklisted items change nothing. An accepted one
    // replaces the whole offer, which also clears an earlier busy mark.
    if (!trader || blacklisted(item)) return;
    trader->offer = {.item = item, .seller_name = trader->fb_name, .mp_id = seller, .bg = bg, .busy = false};
    updateOffersList();
}

void Dealing::mk_offer() {
    if (!canmk || !root_.features.items.pickOwnItemOn) return;
    // Blocks a second press for one second, whether or not the picker is still open by then. If no
    // picker is fitted, the method has already returned and the guard stays untouched.
    canmk = false;
    canmkTimer_.cancel();
    canmkTimer_ = screen().after(kMakeOfferGuard, [this] { canmk = true; });
    root_.features.items.pickOwnItemOn(windowLayer(), "Choose an item to offer",
                                       [this](const std::optional<std::string>& item) { makeOffer(item); });
}

void Dealing::makeOffer(const std::optional<std::string>& item) {
    // Refused before anything is stored or sent, so the player can simply choose again. An empty
    // item means that nothing was picked: no offer is posted, but the trust dialog is still hidden
    // below.
    if (item && blacklisted(*item)) return root_.alert("This item is blacklisted!");
    if (item) {
        myOffer = {.item = *item,
                   .seller_name = root_.account.fbname,
                   .mp_id = myTraderID(),
                   .bg = root_.account.stats ? root_.account.stats->bg : ""};
        // Marks the player as the seller, which traderLeft later uses to decide how a departure is
        // handled.
        tradeStatus_.iOffer = true;
        send(wire::kPostOffer(*item));
        offers_w.setupMyOffer(*item);
        showMakeOffer(false);
    }
    if (deal.hideGiveDialog) deal.hideGiveDialog();
}

// Picking an offer.

void Dealing::updateOffersList() {
    // The list is rebuilt from the trader records each time instead of being patched, so callers
    // only change a record and then call this. An offer needs a seller name and an item to be
    // listed, and the player's own is left out.
    std::vector<TraderOffer> offers;
    for (const TraderRecord& trader : screen_.traders()) {
        const TraderOffer& offer = trader.offer;
        if (!offer.seller_name.empty() && !offer.item.empty() && trader.mp_id != myTraderID()) offers.push_back(offer);
    }
    offers_w.displayOffers(std::move(offers), marketplace_enabledItems);
}

void Dealing::selectedOffer(const TraderOffer& offer) {
    // The daily limit is tested before the trading flag is set; the other way round, a refused
    // pick would block later ones. A trading pass lifts the limit.
    if (!hasPass() && dealsToday() >= wire::kDealsPerDay) return root_.alert(std::string(wire::kMaxDealsText));
    if (isTrading_) return;
    // Set before the room answers, so that quick clicks on several offers send only one request.
    isTrading_ = true;
    send(wire::kWannaTrade(offer.mp_id));
}

// The final exchange.

void Dealing::consentAsked(const wire::Consent& consent) {
    const TraderRecord* partner = trader(consent.partner);
    // The window shows who the partner is, so a request from a trader who is not listed opens
    // nothing.
    if (!partner || !deal.openConsentWindow) return;
    ConsentTerms terms{.coinsGiven = consent.coinsGiven, .coinsGot = consent.coinsGot};
    // Empty slots are left out, and item and quantity are added together so that their indexes
    // keep matching. Slots a x2, empty, b x5 become items {a, b} and quantities {2, 5}.
    for (const auto& [item, quantity] : consent.give) {
        if (item.empty()) continue;
        terms.giveItems.push_back(item);
        terms.giveQuantities.push_back(narrow(quantity));
    }
    for (const auto& [item, quantity] : consent.get) {
        if (item.empty()) continue;
        terms.getItems.push_back(item);
        terms.getQuantities.push_back(narrow(quantity));
    }
    deal.openConsentWindow(*partner, terms);
}

}  // namespace pomvale::marketplace
