// The trading screen's chat: public lines, the private talk of a trade, the throttle and the server's own lines.

#include "marketplace/marketplace_chat.h"

#include "catalog/name_colours.h"
#include "marketplace/trading_screen.h"
#include "platform/text/markup.h"
#include "protocol/permission.h"
#include "protocol/rooms/marketplace.h"
#include "shell/chat/name_color.h"
#include "shell/game_root.h"

namespace pomvale::marketplace {
namespace {

namespace wire = protocol::marketplace;

constexpr int kChatLockSeconds = 5;
constexpr Color kChatText{0xFFFFFF};
constexpr Color kPrivateHeading{0xFFD200};

}  // namespace

MarketplaceChat::MarketplaceChat(TradingScreen& screen, shell::GameRoot& root)
    : TradingPart(screen), screen_(screen), root_(root) {}

void MarketplaceChat::enter() {
    pubchat_save.clear();
    chat_private_mpid = -1;
    can_send_chatmsg = true;
    // The Enter key belongs to the chat while this screen shows, and goes with it.
    screen_.stage().keyDown.connect(screen_, [this](const KeyEvent& event) {
        if (event.key == Key::Enter && !event.repeat) keydwn();
    });
    chat_input.focus();
    screen_.stage().released.connect(screen_, [this](const PointerEvent&) {
        if (!screen_.stage().focus()) chat_input.focus();
    });
}

void MarketplaceChat::handle(const protocol::Message& message) {
    using protocol::Integer;
    using protocol::Text;
    wire::kChat.match(message, [this](Integer id, const Text& text) { publicChat(id, text); });
    wire::kPrivateChat.match(
        message, [this](Integer id, const Text& text, Integer addressee) { privateChat(id, text, addressee); });
    wire::kWrite.match(message, [this](const Text& markup) { writeChat(markup); });
}

Color MarketplaceChat::getTraderColorById(std::size_t index) const {
    // The names stand on the chat's night panel: a dark skin colour is paled to be read there.
    return shell::paledForNight(
        Color::parse(catalog::nameColourOrRed(screen_.traders().at(index).skin)).value_or(theme::kDanger));
}

void MarketplaceChat::keydwn() {
    // A copy: sending empties the field.
    const std::string typed = chat_input.text();
    const int role = root_.account.stats ? root_.account.stats->role : 0;
    // A staff command goes to the room as it is, unthrottled, and is no line of the chat.
    if (protocol::permission::isStaff(role) && typed.starts_with('/')) {
        screen_.send(wire::kAdminCommand(typed.substr(1)));
        chat_input.setText("");
        return;
    }
    if (can_send_chatmsg && sendChatMsg(typed)) chat_input.setText("");
}

bool MarketplaceChat::sendChatMsg(const std::string& text) {
    const int role = root_.account.stats ? root_.account.stats->role : 0;
    if (!wire::isChatLength(text) || (text.find('<') != std::string::npos && role == 0)) return false;
    can_send_chatmsg = false;
    chatThrottle_.cancel();
    chatThrottle_ = screen_.after(std::chrono::seconds(kChatLockSeconds), [this] { can_send_chatmsg = true; });
    chat_input.setText("");
    if (chat_private_mpid == -1) {
        screen_.send(wire::kSendChat(text));
    } else {
        screen_.send(wire::kSendPrivateChat(chat_private_mpid, text));
        root_.sounds.play("btnclick"_sound);
        chat_w.chat_txt.scrollToEnd();
    }
    chat_lock_disp.startCount(kChatLockSeconds);
    return true;
}

void MarketplaceChat::addChatLine(std::int64_t sender, const std::string& text) {
    const auto index = screen_.getIdByMPID(sender);
    if (!index) return;
    const TraderRecord& trader = screen_.traders()[*index];
    // Staff may colour their lines; what anybody else writes shows as typed. Names always do.
    const std::string body =
        trader.mp_permissions != 0 ? "<font color='#FFFFFF'>" + text + "</font>" : coloredMarkup(text, kChatText);
    root_.sounds.play("btnclick"_sound);
    chat_w.addLine(coloredMarkup(trader.fb_name + ": ", getTraderColorById(*index)) + body);
}

void MarketplaceChat::publicChat(std::int64_t sender, const std::string& text) {
    const TraderRecord* from = screen_.trader(sender);
    if (!from || root_.chat_mutes[from->fb_uid]) return;
    // Public lines that come during a private talk are dropped, not kept for later.
    if (chat_private_mpid == -1) addChatLine(sender, text);
}

void MarketplaceChat::privateChat(std::int64_t sender, const std::string& text, std::int64_t addressee) {
    const bool fromPartner =
        screen_.dealing.tradeStatus().partner_mpid >= 0 && sender == screen_.dealing.tradeStatus().partner_mpid;
    const bool toPartner = chat_private_mpid >= 0 && addressee == chat_private_mpid;
    if (fromPartner || toPartner) addChatLine(sender, text);
}

void MarketplaceChat::writeChat(std::string markup) {
    if (screen_.dealing.isTrading()) return;
    // The box ends its lines itself.
    if (markup.ends_with('\n')) markup.pop_back();
    chat_w.addLine(std::move(markup));
}

void MarketplaceChat::startPrivateChatWith(std::int64_t mpid) {
    const auto index = screen_.getIdByMPID(mpid);
    if (!index) return;
    chat_private_mpid = mpid;
    pubchat_save = chat_w.lines();
    chat_w.setLines({coloredMarkup("You are now in a private chat with ", kPrivateHeading) +
                     coloredMarkup(screen_.traders()[*index].fb_name, getTraderColorById(*index)) +
                     coloredMarkup("!", kPrivateHeading)});
}

void MarketplaceChat::stopPrivateChat() {
    // Every end of a trade comes here; without a private talk there is nothing to put back, and the public lines that
    // came since stay.
    if (chat_private_mpid == -1) return;
    chat_private_mpid = -1;
    chat_w.setLines(pubchat_save);
}

}  // namespace pomvale::marketplace
