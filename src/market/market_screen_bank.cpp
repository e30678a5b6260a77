// The banking machines of the market room on the room screen: stepping up to one opens the banking window over the
// room, which shows the bank's answers until the player leaves the machine.

#include "market/market.h"
#include "market/market_screen.h"
#include "protocol/rooms/market_bank.h"
#include "shell/game_root.h"
#include "shell/market/bank_pickers.h"

namespace pomvale::market {
namespace {

namespace wire = protocol::market;
using namespace std::chrono_literals;
using protocol::Integer;

/// The avatar reaches the machine before the window covers the room, and the room shows again before the view turns.
constexpr Millis kBankingDelay = 500ms;

}  // namespace

void MarketScreen::wireBank() {
    bankingscreen.visible = false;
    bankingscreen.send = [this](protocol::Message message) {
        if (market_.mrconn.connected()) market_.mrconn.send(std::move(message));
    };
    wireBankOptions();
    bankingscreen.onLeave = [this] { leaveBanking(); };
    bankingscreen.refreshVault = [this] { root.wallet.refresh(); };
    bankingscreen.showItems = [this](std::vector<std::string> ids) {
        if (root.features.items.showItemList) root.features.items.showItemList(std::move(ids));
    };
    bankingscreen.pickToWithdraw = [this](std::vector<std::string> ids) {
        if (!root.features.items.pickFromList) return;
        root.features.items.pickFromList(
            "Choose an item to withdraw", std::move(ids), [&root = root](const std::optional<std::string>& id) {
                shell::selectwithdrawitemc(root, id ? shell::kPickerSelect : shell::kPickerCancel, id.value_or(""));
            });
    };
    bankingscreen.pickToDeposit = [this] {
        if (!root.features.items.pickOwnItem) return;
        root.features.items.pickOwnItem(
            "Choose an item to deposit", [&root = root](const std::optional<std::string>& id) {
                shell::selectdeposititemc(root, id ? shell::kPickerSelect : shell::kPickerCancel, id.value_or(""));
            });
    };
}

void MarketScreen::wireBankOptions() {
    bankoptions.visible = false;
    bankoptions.payedBankfee = &market_.payed_bankfee;
    bankoptions.firstName = root.page.find("first_name").value_or(root.account.fbname);
    bankoptions.send = bankingscreen.send;
    bankoptions.alert = [this](const std::string& text) { root.alert(text); };
    bankoptions.takeCoins = [this](int coins, const std::string& reason, std::function<void(bool)> paid) {
        root.wallet.takeCoins(coins, reason, std::move(paid));
    };
    bankoptions.onClose = [this] {
        bankoptions.visible = false;
        normalizeView();
    };
}

void MarketScreen::handleBankMessage(const protocol::Message& message) {
    protocol::market::bank::kShowOptions.match(message, [this] {
        map_selectable = false;
        bankoptions.visible = true;
        bankoptions.open();
    });
    if (bankoptions.visible) bankoptions.handle(message);
    const auto ownStep = [this](Integer id, Integer) {
        if (id == myID_) bankingOpen_ = after(kBankingDelay, [this] { openBankingWindow(); });
    };
    wire::kAtBanking.match(message, ownStep);
    wire::kAtItemBank.match(message, ownStep);
    // Answers that find no open window are dropped.
    if (bankingscreen.visible) bankingscreen.handle(message);
}

void MarketScreen::openBankingWindow() {
    map_selectable = false;
    bankingscreen.start();
    bankingscreen.visible = true;
    // The window covers the room, and its own leave button takes the player from the machine.
    leaveroom_btn.visible = false;
}

void MarketScreen::leaveBanking() {
    doAction("leavebanking");
    bankingscreen.visible = false;
    leaveroom_btn.visible = true;
    bankingOpen_ = after(kBankingDelay, [this] { normalizeView(); });
}

}  // namespace pomvale::market
