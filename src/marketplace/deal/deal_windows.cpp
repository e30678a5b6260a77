/*
 * Connects the abstract window callbacks of a trading desk to real windows. One shared record of
 * open windows is captured by the callbacks, so that opening, hiding and closing act on the same
 * windows across calls. What the player does in a window goes back out through the desk as
 * protocol messages. Trust notices and the deal celebration are coordinated here too: a notice
 * that arrives during the celebration is queued and opened when it ends.
 */
#include "marketplace/deal/deal_windows.h"

#include <memory>

#include "marketplace/deal/consent_window.h"
#include "marketplace/deal/counter_offer.h"
#include "marketplace/deal/deal_message.h"
#include "marketplace/deal/trust.h"
#include "protocol/rooms/marketplace.h"
#include "shell/game_root.h"

namespace pomvale::marketplace::deal {
namespace {

namespace wire = protocol::marketplace;

constexpr double kCounterOfferY = 166;

/// The windows of a deal that one trading screen has open.
struct OpenWindows {
    // These may refer to nothing, before a window is first opened or after it has gone, so
    // callbacks that reach into a window test its Ref first.
    Ref<trade_w> ctr_w;
    Ref<trade_consent_w> consent_w;
    Ref<givetrust_w_1081> trust_w;
    /// The trust notices that show; each new one stands a little below and right of the last, so that all can be read.
    std::vector<Ref<trust_rec_w>> notices;
    /// The celebration of the deal just done, while it plays. Trust notices that come meanwhile wait for its end, each
    /// with the giver's row as it was when the point came.
    Ref<deal_msg> celebration;
    std::vector<std::optional<shell::ListedPlayer>> waitingNotices;
};

constexpr double kNoticeStep = 14;

// Pairs the two lists by index. A missing quantity counts as 1: items {a, b} with quantities {3}
// give a x3 and b x1.
Stacks stacksOf(const std::vector<std::string>& items, const std::vector<int>& quantities) {
    Stacks stacks;
    for (std::size_t i = 0; i < items.size(); ++i)
        stacks.push_back({items[i], i < quantities.size() ? quantities[i] : 1});
    return stacks;
}

DealPartner partnerOf(const TraderRecord& record) {
    return {.mp_id = record.mp_id, .fb_uid = record.fb_uid, .fb_name = record.fb_name, .fb_pic = record.fb_pic};
}

// The callbacks hold the desk by reference, so the desk must outlive the window that receives this
// host.
CounterOfferHost counterOfferHost(TradingDesk& desk) {
    shell::GameRoot& root = desk.gameRoot();
    return {
        .itemChanged = [&desk](int partner, int slot, const std::string& item,
                               int quantity) { desk.send(wire::kUpdateItem(partner, slot, item, quantity)); },
        .coinsChanged = [&desk](int partner, int coins) { desk.send(wire::kUpdateCoins(partner, coins)); },
        .locked = [&desk](int partner) { desk.send(wire::kLockTrade(partner)); },
        .leave = [&desk] { desk.leaveCurrentOffer(); },
        .pickItem = [&desk, &root](auto chosen) -> Ref<Node> {
            // Without an item picker fitted, an empty Ref is returned and the chosen callback is
            // not called.
            if (!root.features.items.pickOwnItemOn) return {};
            return root.features.items.pickOwnItemOn(desk.windowLayer(), "Choose an item to give", std::move(chosen));
        },
    };
}

void openTrustNotice(TradingDesk& desk, OpenWindows& open, const std::optional<shell::ListedPlayer>& giver) {
    // Notices already dismissed are dropped first, so that the offset counts only those still
    // open. With two left, the new one moves 2 x 14 = 28 right and down; with none left it stays
    // in the centre.
    std::erase_if(open.notices, [](const Ref<trust_rec_w>& notice) { return !notice; });
    trust_rec_w& notice = showTrustRec(desk.windowLayer(), desk.gameRoot(), giver);
    const double step = kNoticeStep * static_cast<double>(open.notices.size());
    notice.moveTo({notice.x + step, notice.y + step});
    open.notices.emplace_back(notice);
}

}  // namespace

void fitDealWindows(TradingDesk& desk) {
    shell::GameRoot& root = desk.gameRoot();
    // Shared ownership keeps this record alive after the function returns, for as long as one of
    // the callbacks holds it.
    auto open = std::make_shared<OpenWindows>();
    DealWindows& deal = desk.deal;

    deal.openTradeWindow = [&desk, open](const TradeStatus& trade) {
        // At most one counter-offer is open: the previous one goes before its successor is
        // created, so slots and coins never carry over from an earlier trade.
        open->ctr_w.remove();
        trade_w& window = desk.openWindow<trade_w>("ctr_w", desk.gameRoot(), counterOfferHost(desk));
        // High on the stage, where it leaves the private chat with the seller in view.
        window.y = window.parent()->fromStage({0, kCounterOfferY}).y;
        window.setup({.partner_mpid = static_cast<int>(trade.partner_mpid),
                      .item = trade.item,
                      .seller_name = trade.seller_name,
                      .outfit = trade.outfit,
                      .petName = trade.partner ? trade.partner->petName : std::nullopt});
        open->ctr_w = window;
    };
    deal.closeTradeWindow = [open] { open->ctr_w.remove(); };
    // Hiding keeps the window and its contents, and unlockedOffer can still reach it. Closing
    // removes it.
    deal.hideTradeWindow = [open] {
        if (open->ctr_w) open->ctr_w->visible = false;
    };
    deal.unlockedOffer = [open] {
        if (open->ctr_w) open->ctr_w->unlockedOffer();
    };

    deal.openConsentWindow = [&desk, open](const TraderRecord& partner, const ConsentTerms& terms) {
        open->consent_w.remove();
        // Past the seller's yes the counter-offer cannot change any more; the consent window takes its place.
        if (open->ctr_w) open->ctr_w->visible = false;
        auto& window = desk.openWindow<trade_consent_w>(
            "consent_w", desk.gameRoot(),
            trade_consent_w::Answers{.consent = [&desk] { desk.send(wire::kGiveConsent()); },
                                     .refuse = [&desk] { desk.send(wire::kRefuseConsent()); }});
        window.init(partnerOf(partner), stacksOf(terms.giveItems, terms.giveQuantities),
                    stacksOf(terms.getItems, terms.getQuantities), terms.coinsGiven, terms.coinsGot);
        open->consent_w = window;
    };
    deal.closeConsentWindow = [open] { open->consent_w.remove(); };
    deal.consentShown = [open] { return static_cast<bool>(open->consent_w); };

    // Unlike the other windows, this one is created once, up front, and reused for each deal. Its
    // callback sends the news of a given point to the partner.
    auto& trust = desk.windowLayer().add<givetrust_w_1081>(
        "trust_w", desk.windowLayer().fromStage({kStageWidth / 2, 0}), root,
        [&desk](protocol::Integer partner) { desk.send(wire::kSendTrust(partner)); });
    open->trust_w = trust;
    deal.initGiveDialog = [open](std::int64_t partner, const std::string& uid) {
        if (open->trust_w) open->trust_w->initGiveDialog(partner, uid);
    };
    deal.hideGiveDialog = [open] {
        if (open->trust_w) open->trust_w->hideGiveDialog();
    };
    deal.showTrustRec = [&desk, open](std::int64_t giver) {
        // The row is copied now because the giver may be gone from the list by the time a queued
        // notice opens. A giver who is not listed yields an empty row, and the notice still shows.
        const TraderRecord* record = desk.trader(giver);
        std::optional<shell::ListedPlayer> row = record ? std::optional(rowOf(*record)) : std::nullopt;
        if (open->celebration) {
            open->waitingNotices.push_back(std::move(row));
            return;
        }
        openTrustNotice(desk, *open, row);
    };
    deal.showDealMessage = [&desk, &root, open] {
        deal_msg& celebration = showDealMessage(desk.windowLayer(), root);
        open->celebration = celebration;
        // There is time to set this after creation, since the message needs 61 steps to get from
        // frame 1 to frame 62.
        celebration.finished = [&desk, open] {
            // With the reference cleared, later trust points open their notices directly. The
            // exchange empties the queue as it is read, so no notice shows twice.
            open->celebration = {};
            for (const auto& row : std::exchange(open->waitingNotices, {})) openTrustNotice(desk, *open, row);
        };
    };
}

}  // namespace pomvale::marketplace::deal
