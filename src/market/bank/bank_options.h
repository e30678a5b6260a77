#pragma once

#include <functional>
#include <string>

#include "figure/item_picture.h"
#include "protocol/message.h"
#include "protocol/rooms/market_bank.h"
#include "ui/button.h"
#include "ui/input.h"
#include "ui/panel.h"

// The bank assistant's window: a help letter, and the page on which a player pays a fee and chooses the PIN of a new
// account, or of the one they have. The account itself is the room's; the window only asks and shows.
namespace pomvale::market {

enum class BankOptionsPage { Main = 1, Help, OpenAccount, Created, PinChanged };

class BankOptionsWindow : public ui::Panel {
public:
    explicit BankOptionsWindow(Place place);

    std::function<void(protocol::Message)> send;
    /// Debits the fee in coins with its reason; `paid` tells whether it went through.
    std::function<void(int coins, const std::string& reason, std::function<void(bool paid)> paid)> takeCoins;
    std::function<void()> onClose;
    std::function<void(const std::string&)> alert;
    /// A fee paid serves until the game closes.
    bool* payedBankfee = nullptr;
    /// The name on the help letter.
    std::string firstName;

    void open() { show(BankOptionsPage::Main); }
    void handle(const protocol::Message& message);
    BankOptionsPage page() const { return page_; }

    Text title_txt{at("title_txt", 0, -100), theme::kMachineTitle, "Bank"};
    Text body_txt{at("body_txt", 0, -40), theme::kMachineText, "", TextBox{.width = 300, .wrap = true}};
    ui::Button help_btn{at("help_btn", -80, 60), "Help", {.size = {120, 30}, .color = theme::kSecond}};
    ui::Button openacc_btn{at("openacc_btn", 80, 60), "Open account", {.size = {140, 30}}};
    ui::Input pin_txt{at("pin_txt", 0, -12),
                      {.size = {120, 30}, .hint = "PIN"},
                      {.maxCharacters = 4, .allowed = "0123456789", .masked = true}};
    Text feenum{at("feenum", 0, 20), theme::kMachineText};
    ui::Button buy_btn{at("buy_btn", -70, 60), "Pay fee", {.size = {120, 30}, .color = theme::kCoin}};
    ui::Button continue_btn{at("continue_btn", 70, 60), "Continue", {.size = {120, 30}, .color = theme::kGood}};
    ui::Button changepin_btn{at("changepin_btn", 0, 20), "Change PIN", {.size = {140, 30}}};
    /// The card that a new account comes with, on the page that hands it over.
    figure::outfit_disp card_disp{at("card_disp", 0, 30), 64, std::string(protocol::market::bank::kBankCard)};
    ui::Button leave_btn{at("leave_btn", 0, 104), "Close", {.size = {100, 26}, .color = theme::kDanger}};

private:
    void show(BankOptionsPage page);
    void feePaid(bool paid);
    void continueClick();

    BankOptionsPage page_ = BankOptionsPage::Main;
    bool pinchange_ = false;
    bool waiting_ = false;
};

}  // namespace pomvale::market
