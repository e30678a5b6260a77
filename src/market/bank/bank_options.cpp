/*
 * Leads the player through the bank assistant's pages, with show() setting the texts and controls
 * of each. The account page has two modes told apart by pinchange_: a new account, which first
 * asks the room whether one exists, and a PIN change, which skips that question. In both, the
 * continue button appears once the fee is paid, and the room's answer to the PIN chooses the
 * closing page. Account and PIN answers that arrive on another page are ignored.
 */
#include "market/bank/bank_options.h"

#include "protocol/rooms/market_bank.h"

namespace pomvale::market {
namespace {

namespace bank = protocol::market::bank;
using protocol::Text;

}  // namespace

BankOptionsWindow::BankOptionsWindow(Place place) : Panel(std::move(place), {360, 250}) {
    blocksPointer = true;
    help_btn.onClick([this] { show(BankOptionsPage::Help); });
    openacc_btn.onClick([this] { show(BankOptionsPage::OpenAccount); });
    leave_btn.onClick([this] {
        if (page_ == BankOptionsPage::Help) return show(BankOptionsPage::Main);
        if (onClose) onClose();
    });
    changepin_btn.onClick([this] {
        // Set before show(), which keeps the flag because the account page is already open.
        pinchange_ = true;
        waiting_ = false;
        changepin_btn.visible = false;
        show(BankOptionsPage::OpenAccount);
    });
    buy_btn.onClick([this] {
        // Disabled while the debit is under way, so that a second click cannot charge twice;
        // feePaid(false) enables it again.
        buy_btn.setEnabled(false);
        const int fee = static_cast<int>(pinchange_ ? bank::kPinChangeFee : bank::kCreationFee);
        const auto reason = std::string(pinchange_ ? bank::kPinChangeFeeReason : bank::kCreationFeeReason);
        if (takeCoins) takeCoins(fee, reason, [this](bool paid) { feePaid(paid); });
    });
    continue_btn.onClick([this] { continueClick(); });
}

void BankOptionsWindow::show(BankOptionsPage page) {
    // Has to be worked out before page_ is overwritten. Coming from another page clears
    // pinchange_, while the change-PIN button, which reopens the same page, keeps it.
    const bool sameAccountPage = page == BankOptionsPage::OpenAccount && page_ == BankOptionsPage::OpenAccount;
    page_ = page;
    const auto on = [page](std::initializer_list<BankOptionsPage> pages) {
        return std::ranges::count(pages, page) > 0;
    };
    help_btn.visible = on({BankOptionsPage::Main});
    openacc_btn.visible = on({BankOptionsPage::Main, BankOptionsPage::Help});
    pin_txt.visible = feenum.visible = buy_btn.visible = on({BankOptionsPage::OpenAccount});
    // Hidden before the switch, since the account page may show it again there through
    // feePaid(true).
    continue_btn.visible = false;
    changepin_btn.visible = false;
    card_disp.visible = on({BankOptionsPage::Created});
    buy_btn.setEnabled(true);
    switch (page) {
        case BankOptionsPage::Main:
            title_txt.setText("Bank");
            body_txt.setText("Welcome to the bank! Open an account to keep your trade cash and items here.");
            break;
        case BankOptionsPage::Help:
            title_txt.setText("Dear " + firstName + ",");
            body_txt.setText(
                "An account keeps your trade cash (TC) and up to 20 items. Deposit tradecash notes at a "
                "banking machine with your PIN, and spend TC at the room's games.");
            break;
        case BankOptionsPage::OpenAccount:
            if (!sameAccountPage) pinchange_ = false;
            title_txt.setText(pinchange_ ? "Change your PIN" : "Open an account");
            body_txt.setText(pinchange_ ? "" : "Checking your account ...");
            pin_txt.setText("");
            feenum.setText(pinchange_ ? "PIN change fee: 20 coins" : "Account fee: 100 coins");
            // Only a new account waits for the room's answer; handle() takes one such answer and
            // drops later ones.
            waiting_ = !pinchange_;
            if (!pinchange_) send(bank::kHasAccount());
            // A fee paid earlier skips the payment and goes straight to the continue button.
            if (payedBankfee && *payedBankfee) feePaid(true);
            break;
        case BankOptionsPage::Created:
            title_txt.setText("Welcome!");
            body_txt.setText("Your account is open. Here is your bank card.");
            send(bank::kRequestBankCard());
            break;
        case BankOptionsPage::PinChanged:
            title_txt.setText("Done");
            body_txt.setText("Your PIN has been changed.");
            break;
    }
}

void BankOptionsWindow::feePaid(bool paid) {
    if (!paid) return buy_btn.setEnabled(true);
    if (payedBankfee) *payedBankfee = true;
    buy_btn.visible = false;
    feenum.setText("Fee paid");
    continue_btn.visible = true;
}

void BankOptionsWindow::continueClick() {
    // The input takes at most 4 characters, all digits, so a PIN that is too short is the one case
    // left to catch.
    if (pin_txt.text().size() < bank::kPinDigits) return alert ? alert("Your PIN must have exactly 4 digits.") : void();
    body_txt.setText("Please wait ...");
    send(pinchange_ ? bank::kChangePin(pin_txt.text()) : bank::kCreatePin(pin_txt.text()));
}

void BankOptionsWindow::handle(const protocol::Message& message) {
    bank::kAccountAnswer.match(message, [this](const Text& answer) {
        if (page_ != BankOptionsPage::OpenAccount || !waiting_) return;
        waiting_ = false;
        if (answer == bank::kNoAccount) {
            body_txt.setText("Choose a PIN of 4 digits.");
            return;
        }
        body_txt.setText("You have an account already.");
        // The continue button is hidden too, because a fee paid earlier may have shown it before
        // this answer came.
        pin_txt.visible = feenum.visible = buy_btn.visible = continue_btn.visible = false;
        changepin_btn.visible = true;
    });
    bank::kPinAnswer.match(message, [this](const Text& answer) {
        if (page_ != BankOptionsPage::OpenAccount) return;
        if (answer == bank::kPinDone) return show(pinchange_ ? BankOptionsPage::PinChanged : BankOptionsPage::Created);
        // Any other answer is the room's refusal in words. The page and its PIN stay, so the
        // player can correct it and continue again.
        if (alert) alert(answer);
        body_txt.setText("");
    });
}

}  // namespace pomvale::market
