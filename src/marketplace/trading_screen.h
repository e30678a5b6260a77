#pragma once

#include <vector>

#include "catalog/item_categories.h"
#include "figure/category_selector.h"
#include "marketplace/chat_box.h"
#include "marketplace/offers_window.h"
#include "marketplace/trading_desk.h"
#include "platform/audio/mixer.h"
#include "protocol/rooms/marketplace.h"
#include "shell/players/player_list.h"
#include "shell/screen.h"
#include "shell/windows/broadcast_banner.h"
#include "ui/chat_panel.h"

namespace pomvale::marketplace {

class Marketplace;

/// The title of the screen; its second frame, in the Plus rooms, adds the pass.
struct MarketplaceTitle : Node {
    explicit MarketplaceTitle(Place place) : Node(std::move(place)) {}

    void setPlus(bool plus);
    int currentFrame() const override { return plus_ ? 2 : 1; }

    Text title_txt{at("title_txt"), theme::kTitle.left(), "Marketplace"};
    Picture pass{at("pass", 0, -2), "items/other/tradingpass"_art, {30, 30}};

private:
    bool plus_ = false;
};

/// The trading marketplace on the root's frame 10: the offers of the other traders, the own offer and the seller
/// panel, the traders present, the chat, the deal counter and the overlays. The room decides; this screen shows and
/// asks. The windows of a deal hang on it through `TradingDesk`.
class TradingScreen : public shell::Screen, public TradingDesk {
public:
    TradingScreen(Place place, shell::GameRoot& root, Marketplace& marketplace);

    void enter() override;
    void leave() override;

    // The desk.
    shell::GameRoot& gameRoot() const override { return root; }
    Node& windowLayer() override { return windows; }
    void send(protocol::Message message) const override;
    const TraderRecord* trader(std::int64_t mpid) const override;
    std::int64_t myTraderID() const override { return myTraderID_; }
    const TradeStatus& tradeStatus() const override { return tradeStatus_; }
    void leaveCurrentOffer() override;

    const std::vector<TraderRecord>& traders() const { return traders_; }
    bool isTrading() const { return isTrading_; }
    bool doingTrade() const { return doingTrade_; }

    /// The category selector's choice.
    void itemcatsUpdate(const catalog::EnabledCats& cats);

private:
    // Messages (trading_screen_messages.cpp).
    void handleMarketMessages(const protocol::Message& message);
    void showOnline();
    void traderJoined(const TraderRecord& record);
    void joinSuccess(std::int64_t ownId, const std::string& list);
    void userLeft(std::int64_t id);
    void offerUpdate(std::int64_t seller, const std::string& item, const std::string& bg);
    void playAudio(const std::string& address);
    void consentAsked(const protocol::marketplace::Consent& consent);
    TraderRecord* traderOf(std::int64_t mpid);
    std::optional<std::size_t> getIdByMPID(std::int64_t mpid) const;
    Color getTraderColorById(std::size_t index) const;

    // The trade (trading_screen_trade.cpp).
    void mk_offer();
    void makeOffer(const std::optional<std::string>& item);
    void updateOffersList();
    void selectedOffer(const TraderOffer& offer);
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
    void showDealCount();
    void showMakeOffer(bool shown);
    bool hasPass() const;
    int dealsToday() const;

    // The chat (trading_screen_chat.cpp).
    void keydwn();
    bool sendChatMsg(const std::string& text);
    void addChatLine(std::int64_t sender, const std::string& text);
    void startPrivateChatWith(std::int64_t mpid);
    void stopPrivateChat();
    void publicChat(std::int64_t sender, const std::string& text);
    void privateChat(std::int64_t sender, const std::string& text, std::int64_t addressee);
    void writeChat(const std::string& markup);

    void leaveMarket_press();
    void broadcastLoaded();

    Marketplace& mp_;
    std::vector<TraderRecord> traders_;
    std::int64_t myTraderID_ = -1;
    TraderOffer myOffer;
    TradeStatus tradeStatus_;
    catalog::EnabledCats marketplace_enabledItems;
    bool canmk = true;
    bool isTrading_ = false;
    bool doingTrade_ = false;
    std::int64_t chat_private_mpid = -1;
    std::vector<std::string> pubchat_save;
    bool can_send_chatmsg = true;
    Timer canmkTimer_, chatThrottle_, doingTradeTimer_, makeOfferLock_, vaultRefresh_;
    SoundChannel modSoundChannel;

public:
    Flipbook bg{at("bg"), {"marketplace/hall"_art, "marketplace/hall_plus"_art}};
    ui::Button back_btn{
        at("back_btn", 48, 26), "Back", {.size = {76, 30}, .color = theme::kSecond, .icon = "ui/arrow_left"_art}};
    MarketplaceTitle title{at("title", 96, 26)};
    Text sector_txt{at("sector_txt", 0, 26), theme::kLabel.left()};
    Text online_txt{at("online_txt", 592, 20), theme::kSmallLabel.right(), "ONLINE TRADERS 0"};
    /// The banner and the selector share a place; the selector lies on top, so that hovering it brings it forward.
    shell::mrbroadcast_636 broadcast_disp;
    figure::catselector_1074 catselector{at("catselector", 230, 62),
                                         [this](const catalog::EnabledCats& cats) { itemcatsUpdate(cats); }};
    offers_w_1051 offers_w;
    /// Over the offers, for a player who has made very many deals today.
    struct MaxDealsOverlay : Node {
        using Node::Node;

        ui::Panel shade{at("", 230, 190), {450, 220}, {theme::kInk.withAlpha(0.55), theme::kInk, 0}};
        ui::Panel note{at("", 230, 190), {280, 70}};
        Text txt{at("txt", 230, 190), theme::kBody, std::string(protocol::marketplace::kMaxDealsText), {.width = 260}};
    } maxdeals_ov{at("maxdeals_ov")};
    Text traders_heading{at("", 527, 62), theme::kLabel, "Traders"};
    shell::players_disp_992 traders_list;
    ui::Button make_offer_btn{at("make_offer_btn", 527, 324), "Post an offer", {.size = {132, 38}}};
    ui::chat_lock_disp_738 offer_lock_disp{at("offer_lock_disp", 582, 306)};
    Text maxdeals_txt{at("maxdeals_txt", 527, 354), theme::kSmallLabel};
    chat_w_1083 chat_w{at("chat_w", 230, 446)};
    /// It takes more than a line may hold, so that the length rule can tell the player.
    ui::Input chat_input{at("chat_input", 222, 424),
                         {.size = {414, 26}, .hint = "Say something...", .night = true},
                         {.maxCharacters = 2 * protocol::marketplace::kMostChatUnits}};
    ui::chat_lock_disp_738 chat_lock_disp{at("chat_lock_disp", 442, 424)};
    struct TradingOverlay : Node {
        explicit TradingOverlay(Place place);

        ui::Cover cover{at("")};
        ui::Panel panel{at("", 300, 225), {220, 90}};
        ui::Spinner spin{at("", 300, 208), 14};
        Text txt{at("txt", 300, 240), theme::kBody, "Trading..."};
    } trading_ov{at("trading_ov")};
    /// The windows of a deal, above everything else of the screen.
    Node windows{at("windows")};
};

}  // namespace pomvale::marketplace
