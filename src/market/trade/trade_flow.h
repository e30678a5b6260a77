#pragma once

#include <optional>

#include "market/room_machine.h"
#include "market/trade/clips.h"
#include "market/trade/side_window.h"
#include "platform/display/stage.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::market {
class MarketScreen;
}

namespace pomvale::market::trade {

/// The face-to-face trade of the market room as this player's screen holds it: asking, being asked, the two side
/// windows, the consent and the hand-over. The room server runs the trade; this shows what it says and sends the
/// player's choices through the room's action sender. Its windows lie above the rest of the screen.
class TradeFlow : public RoomMachine {
public:
    TradeFlow(MarketScreen& screen, shell::GameRoot& root);

    void handle(const protocol::Message& message) override;

    /// A press on another avatar.
    void requestTrade(int id);
    /// The avatar started a walk and may face the other way: a request bubble over it turns with it.
    void avatarTurned(int id);
    /// The private chat's leave button while trading.
    void closeTrade();

    bool intrade() const { return intrade_; }
    /// Map presses stay off while a request waits or a trade runs.
    bool holdsMap() const { return requestingtrade || intrade_ || accepted_; }

    tradeside_w_639 tradewindow1{at("tradewindow1", -200, 0), SideWindowHost{}};
    tradeside_w_639 tradewindow2{at("tradewindow2", 800, 0), SideWindowHost{}};
    reqw_648 reqwindow{at("reqwindow", kStageWidth / 2, -40)};
    /// Above the two faces, which the camera brings to the middle of the stage.
    deal_w_739 dealwindow{at("dealwindow", kStageWidth / 2, 95)};

private:
    void tradeReqSent();
    void cancelTradeRequest();
    void playerRequestTrade(protocol::Integer id);
    void acceptTradeRequest();
    void declineTradeRequest();
    void playerCancelRequest();
    void tradeCancelled();
    void tradeEstablished(protocol::Integer accepter, protocol::Integer requester, protocol::Integer x,
                          protocol::Integer y);
    void openTrade();
    void initTradeUI();
    void updateTradeItems(const Stacks& stacks);
    void tradeItemsUpdated(protocol::Integer tradeId, const std::string& text);
    void lockTrade();
    void unlockTrade();
    void askForConsent();
    void tickConsentTimeout();
    void giveConsent();
    void declineConsent();
    void noTradeConsent();
    void tradeExecute();
    void takeTradeItems(protocol::Integer tradeId);
    void switchTradeItems();
    void giveTradeItems(protocol::Integer tradeId);
    void tradeSuccess();
    void hideDealWindow();
    void shakeHands(protocol::Integer a, protocol::Integer b);
    void tradeFail(const std::string& message);
    void tradeClosed();
    void closeTradeUI();
    void openReqWindow();
    void closeReqWindow();
    void hideBubble();

    int getPartnerSide() const { return 3 - myTradeSide; }
    tradeside_w_639* windowOf(protocol::Integer tradeId);
    tradeside_w_639& window(int side) { return side == 1 ? tradewindow1 : tradewindow2; }
    std::string firstName(int id) const;
    std::string fullName(int id) const;

    MarketScreen& screen_;
    shell::GameRoot& root_;
    bool intrade_ = false;
    std::optional<int> partner_id;
    int myTradeID = 0;
    int myTradeSide = 1;
    bool requestedtrade = false;
    std::optional<int> tradereq_id;
    bool requestingtrade = false;
    std::optional<int> reqtrade_id;
    /// Accepted, and waiting for the room to bring the two together.
    bool accepted_ = false;
    /// Whether the room's chat log showed when the two offers took its place; it comes back as it was.
    std::optional<bool> chatlogShown_;
    int consent_timeout = 0;
    Timer consent_timer;
    Stacks myServerItems;
    /// The own stacks as last sent, and as last shown: a change within the action guard is shown but not sent.
    Stacks lastSent_;
    /// Where the accepter stood when the trade began: the spot to come back to if the trade ends off the floor.
    std::optional<std::pair<double, double>> meetingSpot_;
    /// The timed steps of the trade under way: its opening after the walk, the camera's move, the consent countdown and
    /// the hand-over. They end with it.
    Scope steps_;
    Ref<requestbubble_1376> request_disp;
    /// The item picker of the own window while it is open.
    Ref<Node> picker_;
};

}  // namespace pomvale::market::trade
