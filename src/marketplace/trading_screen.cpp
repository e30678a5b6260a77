#include "marketplace/trading_screen.h"

#include <cctype>

#include "marketplace/deal/deal_windows.h"
#include "marketplace/marketplace.h"
#include "protocol/rooms/marketplace.h"
#include "shell/game_root.h"

namespace pomvale::marketplace {
namespace {

constexpr Millis kSelectorFade = 120ms;
constexpr double kTitleGap = 10;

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

TradingScreen::TradingScreen(Place place, shell::GameRoot& root, Marketplace& marketplace)
    : Screen(std::move(place), root),
      mp_(marketplace),
      broadcast_disp(at("broadcast_disp", 230, 62), root, 440),
      traders_list(at("traders_list", 527, 180), root, {136, 210}) {
    // The overlay of a running deal covers the chat too, and the deal's windows lie above all.
    dealing.trading_ov.toFront();
    windows.toFront();
    deal::fitDealWindows(dealing);
}

void TradingScreen::enter() {
    // Set-up of the frame, in the order that the room relies on.
    root.wallet.wasinmp = true;
    const bool plus = mp_.in_plus_mp;
    bg.gotoAndStop(plus ? 2 : 1);
    title.setPlus(plus);
    dealing.offers_w.setPlus(plus);
    sector_txt.x = title.x + title.bounds().right() + kTitleGap;
    sector_txt.setText("Sector " + upper(mp_.currentSector));
    root.sounds.musicChannel().stop();
    traders_.clear();
    for (TradingPart* part : parts_) part->enter();

    back_btn.onPress([this] { leaveMarket_press(); });
    broadcast_disp.broadcastLoaded.connect(*this, [this] { broadcastLoaded(); });
    showOnline();
    mp_.conn.onMessage(*this, [this](const protocol::Message& message) { handleMarketMessages(message); });
}

void TradingScreen::leave() {
    for (TradingPart* part : parts_) part->leave();
}

void TradingScreen::send(protocol::Message message) const {
    mp_.conn.send(std::move(message));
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
    // The moderator's sound ends first; the menu then takes the screen, and with it the Enter key, the windows and
    // the timers.
    staff.leave();
    mp_.leaveMarket();
}

}  // namespace pomvale::marketplace
