#include "marketplace/trading_screen.h"

#include <cctype>

#include "marketplace/deal/deal_windows.h"
#include "marketplace/marketplace.h"
#include "protocol/rooms/marketplace.h"
#include "shell/game_root.h"

namespace pomvale::marketplace {
namespace {

namespace wire = protocol::marketplace;

constexpr Millis kSelectorFade = 120ms;
constexpr double kTitleGap = 10;
/// The max-deals overlay waits for far more deals than the limit, which the room list and the offers enforce.
constexpr int kMaxDealsOverlayAt = 100;

std::string upper(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}

}  // namespace

void MarketplaceTitle::setPlus(bool plus) {
    plus_ = plus;
    title_txt.setText(plus ? "Marketplace Plus" : "Marketplace");
    pass.visible = plus;
    pass.x = title_txt.size().width + 24;
}

TradingScreen::TradingOverlay::TradingOverlay(Place place) : Node(std::move(place)) {
    blocksPointer = true;
    hitArea = kStageRect;
}

TradingScreen::TradingScreen(Place place, shell::GameRoot& root, Marketplace& marketplace)
    : Screen(std::move(place), root),
      mp_(marketplace),
      broadcast_disp(at("broadcast_disp", 230, 62), root, 440),
      offers_w(at("offers_w", 230, 190), root.itemcats, root.sounds, root.random),
      traders_list(at("traders_list", 527, 180), root, {136, 210}) {
    deal::fitDealWindows(*this);
}

void TradingScreen::enter() {
    // Set-up of the frame, in the order that the room relies on.
    trading_ov.visible = false;
    marketplace_enabledItems.clear();
    modSoundChannel = {};
    root.wallet.wasinmp = true;
    const bool plus = mp_.in_plus_mp;
    bg.gotoAndStop(plus ? 2 : 1);
    title.setPlus(plus);
    offers_w.setPlus(plus);
    sector_txt.x = title.x + title.bounds().right() + kTitleGap;
    sector_txt.setText("Sector " + upper(mp_.currentSector));
    offer_lock_disp.visible = false;
    root.sounds.musicChannel().stop();

    traders_.clear();
    myOffer = {};
    tradeStatus_ = {};
    pubchat_save.clear();

    showDealCount();
    maxdeals_ov.visible = !hasPass() && dealsToday() >= kMaxDealsOverlayAt;

    make_offer_btn.onPress([this] { mk_offer(); });
    canmk = true;
    isTrading_ = false;
    chat_private_mpid = -1;
    can_send_chatmsg = true;
    // The Enter key belongs to the chat while this screen shows, and goes with it.
    stage().keyDown.connect(*this, [this](const KeyEvent& event) {
        if (event.key == Key::Enter && !event.repeat) keydwn();
    });
    chat_input.focus();
    stage().released.connect(*this, [this](const PointerEvent&) {
        if (!stage().focus()) chat_input.focus();
    });
    back_btn.onPress([this] { leaveMarket_press(); });

    offers_w.selectedOffer = [this](const TraderOffer& offer) { selectedOffer(offer); };
    offers_w.closeOffer = [this] { closeCurrentOffer(); };
    offers_w.rejectPartner = [this](const std::string& notice) {
        root.alert(notice);
        rejectCurrentPartner();
    };
    offers_w.trade_actions.partner.yes_btn.onClick([this] { acceptCurrentPartner(); });
    offers_w.trade_actions.partner.no_btn.onClick([this] { rejectCurrentPartner(); });
    offers_w.trade_actions.partner.unlock_btn.onClick([this] { unlockCurrentPartner(); });

    broadcast_disp.broadcastLoaded.connect(*this, [this] { broadcastLoaded(); });
    showOnline();
    mp_.conn.onMessage(*this, [this](const protocol::Message& message) { handleMarketMessages(message); });
}

void TradingScreen::leave() {
    modSoundChannel.stop();
}

void TradingScreen::send(protocol::Message message) const {
    mp_.conn.send(std::move(message));
}

const TraderRecord* TradingScreen::trader(std::int64_t mpid) const {
    const auto index = getIdByMPID(mpid);
    return index ? &traders_[*index] : nullptr;
}

void TradingScreen::itemcatsUpdate(const catalog::EnabledCats& cats) {
    marketplace_enabledItems = cats;
    updateOffersList();
}

void TradingScreen::broadcastLoaded() {
    catselector.alpha = 0;
    catselector.onOver([this] {
        broadcast_disp.tween({{broadcast_disp.alpha, 0}}, kSelectorFade);
        catselector.tween({{catselector.alpha, 1}}, kSelectorFade);
    });
    catselector.onOut([this] {
        broadcast_disp.tween({{broadcast_disp.alpha, 1}}, kSelectorFade);
        catselector.tween({{catselector.alpha, 0}}, kSelectorFade);
    });
}

void TradingScreen::leaveMarket_press() {
    // The menu takes the screen, and with it the Enter key, the windows and the timers.
    modSoundChannel.stop();
    mp_.leaveMarket();
}

}  // namespace pomvale::marketplace
