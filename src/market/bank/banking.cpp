/*
 * Ties the bank's two windows to the room connection, the wallet, the item pickers and the view,
 * and hands them the room's messages while they are visible. The assistant's options open as soon
 * as the room asks for them. The machine window opens half a second after the player's own step up
 * to a machine, and closing either window ends in normalizeView(), for the machine after the same
 * delay.
 */
#include "market/bank/banking.h"

#include "market/bank/bank_pickers.h"
#include "market/market.h"
#include "market/market_screen.h"
#include "protocol/rooms/market_bank.h"
#include "shell/game_root.h"

namespace pomvale::market {
namespace {

namespace wire = protocol::market;
using namespace std::chrono_literals;
using protocol::Integer;

/// The avatar reaches the machine before the window covers the room, and the room shows again before the view turns.
constexpr Millis kBankingDelay = 500ms;

}  // namespace

Banking::Banking(MarketScreen& screen, shell::GameRoot& root, Market& market)
    : RoomMachine(screen), screen_(screen), root_(root), market_(market) {
    bankingscreen.visible = false;
    bankingscreen.send = [this](protocol::Message message) {
        // A message sent while the room is not connected is dropped, not queued.
        if (market_.mrconn.connected()) market_.mrconn.send(std::move(message));
    };
    // Comes after bankingscreen.send is set, because the options window takes a copy of that
    // function.
    wireBankOptions();
    bankingscreen.onLeave = [this] { leaveBanking(); };
    bankingscreen.refreshVault = [this] { root_.wallet.refresh(); };
    bankingscreen.showItems = [this](std::vector<std::string> ids) {
        if (root_.features.items.showItemList) root_.features.items.showItemList(std::move(ids));
    };
    bankingscreen.pickToWithdraw = [this](std::vector<std::string> ids) {
        if (!root_.features.items.pickFromList) return;
        root_.features.items.pickFromList(
            "Choose an item to withdraw", std::move(ids), [&root = root_](const std::optional<std::string>& id) {
                // A picker closed without a choice gives no id and becomes the cancel action, so
                // the empty id is never sent. The callback holds the game root and not this
                // object, so it does not need the bank to exist when the player chooses.
                selectwithdrawitemc(root, id ? kPickerSelect : kPickerCancel, id.value_or(""));
            });
    };
    bankingscreen.pickToDeposit = [this] {
        if (!root_.features.items.pickOwnItem) return;
        root_.features.items.pickOwnItem(
            "Choose an item to deposit", [&root = root_](const std::optional<std::string>& id) {
                selectdeposititemc(root, id ? kPickerSelect : kPickerCancel, id.value_or(""));
            });
    };
}

void Banking::wireBankOptions() {
    bankoptions.visible = false;
    // The flag lives in the market, so a paid fee is not tied to the life of this window.
    bankoptions.payedBankfee = &market_.payed_bankfee;
    bankoptions.firstName = root_.page.find("first_name").value_or(root_.account.fbname);
    bankoptions.send = bankingscreen.send;
    bankoptions.alert = [this](const std::string& text) { root_.alert(text); };
    bankoptions.takeCoins = [this](int coins, const std::string& reason, std::function<void(bool)> paid) {
        root_.wallet.takeCoins(coins, reason, std::move(paid));
    };
    bankoptions.onClose = [this] {
        bankoptions.visible = false;
        screen_.normalizeView();
    };
}

void Banking::handle(const protocol::Message& message) {
    protocol::market::bank::kShowOptions.match(message, [this] {
        screen_.map_selectable = false;
        bankoptions.visible = true;
        bankoptions.open();
    });
    if (bankoptions.visible) bankoptions.handle(message);
    const auto ownStep = [this](Integer id, Integer) {
        // The message may tell of another player at a machine; only the own id opens the window.
        if (id == screen_.myID()) bankingOpen_ = screen_.after(kBankingDelay, [this] { openBankingWindow(); });
    };
    wire::kAtBanking.match(message, ownStep);
    wire::kAtItemBank.match(message, ownStep);
    // Answers that find no open window are dropped.
    if (bankingscreen.visible) bankingscreen.handle(message);
}

void Banking::openBankingWindow() {
    screen_.map_selectable = false;
    bankingscreen.start();
    bankingscreen.visible = true;
    // The window covers the room, and its own leave button takes the player from the machine.
    screen_.showLeaveButton(false);
}

void Banking::leaveBanking() {
    screen_.doAction("leavebanking");
    bankingscreen.visible = false;
    screen_.showLeaveButton(true);
    // One timer serves both delays: the leave button shows only with the window, so the opening
    // delay has run by then.
    bankingOpen_ = screen_.after(kBankingDelay, [this] { screen_.normalizeView(); });
}

}  // namespace pomvale::market
