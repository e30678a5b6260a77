// The trading screen's chat: public lines, the private talk of a trade, the throttle and the server's own lines.

#include "marketplace/trading_screen.h"
#include "platform/text/markup.h"
#include "protocol/permission.h"
#include "protocol/rooms/marketplace.h"
#include "shell/game_root.h"

namespace pomvale::marketplace {
namespace {

namespace wire = protocol::marketplace;

constexpr int kChatLockSeconds = 5;
constexpr Color kChatText{0xFFFFFF};
constexpr Color kPrivateHeading{0xFFD200};

}  // namespace

void TradingScreen::keydwn() {
    // A copy: sending empties the field.
    const std::string typed = chat_input.text();
    const int role = root.account.stats ? root.account.stats->role : 0;
    // A staff command goes to the room as it is, unthrottled, and is no line of the chat.
    if (protocol::permission::isStaff(role) && typed.starts_with('/')) {
        send(wire::kAdminCommand(typed.substr(1)));
        chat_input.setText("");
        return;
    }
    if (can_send_chatmsg && sendChatMsg(typed)) chat_input.setText("");
}

bool TradingScreen::sendChatMsg(const std::string& text) {
    const int role = root.account.stats ? root.account.stats->role : 0;
    if (!wire::isChatLength(text) || (text.find('<') != std::string::npos && role == 0)) return false;
    can_send_chatmsg = false;
    chatThrottle_.cancel();
    chatThrottle_ = after(std::chrono::seconds(kChatLockSeconds), [this] { can_send_chatmsg = true; });
    chat_input.setText("");
    if (chat_private_mpid == -1) {
        send(wire::kSendChat(text));
    } else {
        send(wire::kSendPrivateChat(chat_private_mpid, text));
        root.sounds.play("btnclick"_sound);
        chat_w.chat_txt.scrollToEnd();
    }
    chat_lock_disp.startCount(kChatLockSeconds);
    return true;
}

void TradingScreen::addChatLine(std::int64_t sender, const std::string& text) {
    const auto index = getIdByMPID(sender);
    if (!index) return;
    const TraderRecord& trader = traders_[*index];
    // Staff may colour their lines; what anybody else writes shows as typed. Names always do.
    const std::string body =
        trader.mp_permissions != 0 ? "<font color='#FFFFFF'>" + text + "</font>" : coloredMarkup(text, kChatText);
    root.sounds.play("btnclick"_sound);
    chat_w.addLine(coloredMarkup(trader.fb_name + ": ", getTraderColorById(*index)) + body);
}

void TradingScreen::publicChat(std::int64_t sender, const std::string& text) {
    const TraderRecord* from = trader(sender);
    if (!from || root.chat_mutes[from->fb_uid]) return;
    // Public lines that come during a private talk are dropped, not kept for later.
    if (chat_private_mpid == -1) addChatLine(sender, text);
}

void TradingScreen::privateChat(std::int64_t sender, const std::string& text, std::int64_t addressee) {
    const bool fromPartner = tradeStatus_.partner_mpid >= 0 && sender == tradeStatus_.partner_mpid;
    const bool toPartner = chat_private_mpid >= 0 && addressee == chat_private_mpid;
    if (fromPartner || toPartner) addChatLine(sender, text);
}

void TradingScreen::writeChat(const std::string& markup) {
    if (isTrading_) return;
    chat_w.addLine(markup);
}

void TradingScreen::startPrivateChatWith(std::int64_t mpid) {
    const auto index = getIdByMPID(mpid);
    if (!index) return;
    chat_private_mpid = mpid;
    pubchat_save = chat_w.lines();
    chat_w.setLines({coloredMarkup("You are now in a private chat with ", kPrivateHeading) +
                     coloredMarkup(traders_[*index].fb_name, getTraderColorById(*index)) +
                     coloredMarkup("!", kPrivateHeading)});
}

void TradingScreen::stopPrivateChat() {
    // Every end of a trade comes here; without a private talk there is nothing to put back, and the public lines that
    // came since stay.
    if (chat_private_mpid == -1) return;
    chat_private_mpid = -1;
    chat_w.setLines(pubchat_save);
}

}  // namespace pomvale::marketplace
