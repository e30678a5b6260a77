#pragma once

#include <string>
#include <vector>

#include "marketplace/chat_box.h"
#include "marketplace/trading_part.h"
#include "protocol/rooms/marketplace.h"
#include "ui/chat_panel.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::marketplace {

class TradingScreen;

/// The trading screen's one chat: public lines, the private talk of a trade, which stands in for the public text while
/// it lasts, the throttle and its countdown, the staff's commands and the server's own lines.
class MarketplaceChat : public TradingPart {
public:
    MarketplaceChat(TradingScreen& screen, shell::GameRoot& root);

    void enter() override;
    void handle(const protocol::Message& message) override;

    /// Called when a buyer engages the player's offer and when the player's request is taken up.
    void startPrivateChatWith(std::int64_t mpid);
    /// Every end of a trade comes here, also when no private talk is open.
    void stopPrivateChat();

    chat_w_1083 chat_w{at("chat_w", 230, 446)};
    /// It takes more than a line may hold, so that the length rule can tell the player.
    ui::Input chat_input{at("chat_input", 222, 424),
                         {.size = {414, 26}, .hint = "Say something...", .night = true},
                         {.maxCharacters = 2 * protocol::marketplace::kMostChatUnits}};
    ui::chat_lock_disp_738 chat_lock_disp{at("chat_lock_disp", 442, 424)};

private:
    void keydwn();
    bool sendChatMsg(const std::string& text);
    void addChatLine(std::int64_t sender, const std::string& text);
    void publicChat(std::int64_t sender, const std::string& text);
    void privateChat(std::int64_t sender, const std::string& text, std::int64_t addressee);
    void writeChat(std::string markup);
    Color getTraderColorById(std::size_t index) const;

    TradingScreen& screen_;
    shell::GameRoot& root_;
    std::int64_t chat_private_mpid = -1;
    std::vector<std::string> pubchat_save;
    bool can_send_chatmsg = true;
    Timer chatThrottle_;
};

}  // namespace pomvale::marketplace
