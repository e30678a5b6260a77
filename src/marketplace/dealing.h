#pragma once

#include <optional>
#include <string>

#include "catalog/item_categories.h"
#include "marketplace/offers_window.h"
#include "marketplace/trading_desk.h"
#include "marketplace/trading_part.h"
#include "protocol/rooms/marketplace.h"
#include "ui/button.h"
#include "ui/chat_panel.h"
#include "ui/panel.h"

namespace pomvale::marketplace {

class TradingScreen;

/// The deals of the marketplace, both sides: the offers grid and the own offer with its seller panel, the make-offer
/// button with its lock after a deal, the deal counter and its limit, the overlays, and the running trade, whose
/// windows (counter-offer, consent, trust) hang on it as the desk of `deal::fitDealWindows`.
class Dealing : public TradingPart, public TradingDesk {
public:
    Dealing(TradingScreen& screen, shell::GameRoot& root);

    void enter() override;
    void handle(const protocol::Message& message) override;
    void traderLeft(std::int64_t id) override;

    // The desk.
    shell::GameRoot& gameRoot() const override { return root_; }
    Node& windowLayer() override;
    void send(protocol::Message message) const override;
    const TraderRecord* trader(std::int64_t mpid) const override;
    std::int64_t myTraderID() const override;
    const TradeStatus& tradeStatus() const override { return tradeStatus_; }
    void leaveCurrentOffer() override;

    bool isTrading() const { return isTrading_; }
    bool doingTrade() const { return doingTrade_; }
    /// The category selector's choice.
    void itemcatsUpdate(const catalog::EnabledCats& cats);

    offers_w_1051 offers_w;
    /// Over the offers, for a player who has made very many deals today.
    struct MaxDealsOverlay : Node {
        using Node::Node;

        ui::Panel shade{at("", 230, 190), {450, 220}, {theme::kInk.withAlpha(0.55), theme::kInk, 0}};
        ui::Panel note{at("", 230, 190), {280, 70}};
        Text txt{at("txt", 230, 190), theme::kBody, std::string(protocol::marketplace::kMaxDealsText), {.width = 260}};
    } maxdeals_ov{at("maxdeals_ov")};
    ui::Button make_offer_btn{at("make_offer_btn", 527, 324), "Post an offer", {.size = {132, 38}}};
    ui::chat_lock_disp_738 offer_lock_disp{at("offer_lock_disp", 582, 306)};
    Text maxdeals_txt{at("maxdeals_txt", 527, 354), theme::kSmallLabel};
    /// Over the whole screen while a deal is carried out; the screen keeps it above its other parts.
    struct TradingOverlay : Node {
        explicit TradingOverlay(Place place);

        ui::Cover cover{at("")};
        ui::Panel panel{at("", 300, 225), {220, 90}};
        ui::Spinner spin{at("", 300, 208), 14};
        Text txt{at("txt", 300, 240), theme::kBody, "Trading..."};
    } trading_ov{at("trading_ov")};

private:
    // Posting and picking offers (dealing.cpp).
    void offerUpdate(std::int64_t seller, const std::string& item, const std::string& bg);
    void mk_offer();
    void makeOffer(const std::optional<std::string>& item);
    void updateOffersList();
    void selectedOffer(const TraderOffer& offer);
    void consentAsked(const protocol::marketplace::Consent& consent);
    void showDealCount();
    void showMakeOffer(bool shown);
    bool hasPass() const;
    int dealsToday() const;

    // The steps of a trade (dealing_steps.cpp).
    void tradeOk(std::int64_t seller, const std::string& item);
    void partnerFound(std::int64_t buyer);
    void openTradeWindow();
    void closeTradeWindow();
    void rejectCurrentPartner();
    void unlockCurrentPartner();
    void acceptCurrentPartner();
    void closeCurrentOffer();
    void tradeLocked();
    void tradePartnerDisonnected();
    void tradeRejected();
    void tradeUnLocked();
    void offerIsClosed();
    void doingTradeStarted();
    void tradeSuccess(std::int64_t partner);
    void tradeFail(std::int64_t code);
    void closeTrade();
    void closeTradeSuccessful();
    void disableMakeOffer();
    void enableMakeOffer();

    TradingScreen& screen_;
    shell::GameRoot& root_;
    TraderOffer myOffer;
    TradeStatus tradeStatus_;
    catalog::EnabledCats marketplace_enabledItems;
    bool canmk = true;
    bool isTrading_ = false;
    bool doingTrade_ = false;
    Timer canmkTimer_, doingTradeTimer_, makeOfferLock_, vaultRefresh_;
};

}  // namespace pomvale::marketplace
