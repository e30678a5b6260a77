#pragma once

#include <functional>
#include <string>

#include "marketplace/traders.h"
#include "platform/core/signal.h"
#include "platform/display/stage.h"
#include "protocol/message.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::marketplace {

/// The windows of a deal: the buyer's counter-offer, the consent window of both sides, the trust dialog and notice and
/// the deal animation. The screen's deals (`Dealing`) decide when each opens or closes and asks through these; each is
/// empty until `fitDealWindows` fills it in, and an empty one does nothing.
struct DealWindows {
    /// The buyer's counter-offer window opens for the trade that the seller took up.
    std::function<void(const TradeStatus& trade)> openTradeWindow;
    /// Removes the counter-offer window, when there is one.
    Action closeTradeWindow;
    /// Hides it while the exchange is carried out.
    Action hideTradeWindow;
    /// The seller sent the locked counter-offer back for changes.
    Action unlockedOffer;
    /// Both sides: the final exchange to agree to.
    std::function<void(const TraderRecord& partner, const ConsentTerms& terms)> openConsentWindow;
    /// Closes the consent window, when one shows.
    Action closeConsentWindow;
    std::function<bool()> consentShown;
    /// After a deal: offers the partner a trust point.
    std::function<void(std::int64_t partnerId, const std::string& partnerUid)> initGiveDialog;
    /// Slides the trust dialog out.
    Action hideGiveDialog;
    /// The member of that id gave the player a trust point.
    std::function<void(std::int64_t giverId)> showTrustRec;
    /// The animation that celebrates a deal.
    Action showDealMessage;
};

/// What the screen's deals offer the windows of a deal: a layer to open them on, the room to send on, the members and
/// the running trade, and the deals' own steps that their buttons take. It lasts as long as the screen, and every
/// window opened on its layer goes with it, timers and all.
class TradingDesk {
public:
    virtual shell::GameRoot& gameRoot() const = 0;
    /// Above the screen's own parts.
    virtual Node& windowLayer() = 0;
    /// Opens `Window(place, arguments...)` on the window layer, centred on the stage.
    template <typename Window, typename... Arguments>
    Window& openWindow(std::string name, Arguments&&... arguments) {
        return windowLayer().add<Window>(std::move(name), kStageCentre, std::forward<Arguments>(arguments)...);
    }

    /// Sends on the marketplace room.
    virtual void send(protocol::Message message) const = 0;
    /// The member of that id, or null.
    virtual const TraderRecord* trader(std::int64_t mpid) const = 0;
    virtual std::int64_t myTraderID() const = 0;
    virtual const TradeStatus& tradeStatus() const = 0;

    /// The buyer leaves the trade (the counter-offer window's leave button); the window removes itself.
    virtual void leaveCurrentOffer() = 0;

    /// Every message of the room, after the deals have handled it.
    Signal<const protocol::Message&> messages;
    DealWindows deal;

protected:
    ~TradingDesk() = default;
};

}  // namespace pomvale::marketplace
