#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "protocol/message.h"
#include "ui/button.h"
#include "ui/panel.h"

// The window of a banking machine of the market room: a ten-key keypad and the machine's screen, whose pages are the
// PIN entry, a wait, an error, a success, the account, and the steps of depositing and withdrawing. It is a thin
// terminal: it sends the PIN, the amounts and the chosen items and shows what the room answers.
namespace pomvale::market {

enum class BankPage { Pin = 1, Wait, Error, Success, Account, Deposit, Withdraw, Payouts, ItemWithdraw, ItemDeposit };

/// The keypad: ten keys, each carrying its digit.
struct BankKeypad : ui::Panel {
    explicit BankKeypad(Place place);
    std::function<void(int digit)> onDigit;
    std::array<ui::Button*, 10> keys{};
};

class BankingWindow : public ui::Panel {
public:
    explicit BankingWindow(Place place);

    /// Sends a message on the room.
    std::function<void(protocol::Message)> send;
    /// Leaves the machine.
    std::function<void()> onLeave;
    /// Opens the picker of an item to withdraw, from the bank's list, or of one of the player's own to deposit; the
    /// picker tells the room what was chosen. And shows the bank's items.
    std::function<void(std::vector<std::string> ids)> pickToWithdraw;
    std::function<void()> pickToDeposit;
    std::function<void(std::vector<std::string> ids)> showItems;
    /// Asks for the player's vault again after the bank moved something.
    std::function<void()> refreshVault;

    /// What the room answered, for the banking codes.
    void handle(const protocol::Message& message);
    void numEntered(int digit);
    /// A fresh visit: the PIN entry, with nothing typed.
    void start() { show(BankPage::Pin); }
    BankPage page() const { return page_; }

    ui::Panel screen_bg{
        at("screen_bg", -70, -20), {380, 300}, {theme::kBankScreen, theme::kInk, 3}, theme::kSmallRadius};
    Text headline_txt{at("headline_txt", -70, -150), theme::kScreenLabel, "POMVALE BANK"};
    Text pinfield{at("pinfield", -70, -40), theme::kPinDigits};
    Text prompt_txt{at("prompt_txt", -70, -90), theme::kScreenLabel};
    Text error_txt{at("error_txt", -70, -40), theme::kScreenLabel.colored(theme::kDanger), "",
                   TextBox{.width = 340, .wrap = true}};
    Text state_txt{at("state_txt", -70, -40), theme::kScreenLabel.colored(theme::kGrass)};
    Text welcome_txt{at("welcome_txt", -70, -120), theme::kShowcaseLabel};
    Text balance_txt{at("balance_txt", -70, -92), theme::kScreenLabel};
    Text interest_txt{at("interest_txt", -70, -70), theme::kScreenSmallLabel};
    Text itemall_txt{at("itemall_txt", -70, -50), theme::kScreenSmallLabel};
    Text amount_txt{at("amount_txt", -70, -40), theme::kAmountTitle};
    ui::Button wdbtn{at("wdbtn", -160, 10), "Withdraw", {.size = {150, 30}}};
    ui::Button dpbtn{at("dpbtn", 20, 10), "Deposit", {.size = {150, 30}}};
    ui::Button checkitemdpbtn{
        at("checkitemdpbtn", -160, 50), "Check items", {.size = {150, 30}, .color = theme::kSecond}};
    ui::Button itemwdbtn{at("itemwdbtn", 20, 50), "Withdraw item", {.size = {150, 30}, .color = theme::kSecond}};
    ui::Button itemdpbtn{at("itemdpbtn", -70, 90), "Deposit item", {.size = {150, 30}, .color = theme::kSecond}};
    std::array<ui::Button*, 3> optbtns{};
    ui::Button opt1btn{at("opt1btn", -70, -70), "", {.size = {340, 30}}};
    ui::Button opt2btn{at("opt2btn", -70, -30), "", {.size = {340, 30}}};
    ui::Button opt3btn{at("opt3btn", -70, 10), "", {.size = {340, 30}}};
    ui::Button canbtn{at("canbtn", -150, 100), "Cancel", {.size = {120, 30}, .color = theme::kDanger}};
    ui::Button conbtn{at("conbtn", 10, 100), "Confirm", {.size = {120, 30}, .color = theme::kGood}};
    BankKeypad numpad{at("numpad", 200, 0)};
    ui::Button leave_btn{at("leave_btn", 200, 150), "Leave", {.size = {120, 30}, .color = theme::kDanger}};

private:
    void show(BankPage page);
    void login();
    void loginAnswer(const std::string& answer);
    void withdrawAnswer(const std::string& answer);
    void success(const std::string& text);
    void error(const std::string& text);
    /// The amount typed, when it is from 1 to 9999.
    bool amountValid() const;

    BankPage page_ = BankPage::Pin;
    std::string cpin, cinput;
    std::vector<std::string> itemss;
    std::string selecteditemw, selecteditemd;
    std::array<std::string, 3> options_;
    Timer later_;
};

}  // namespace pomvale::market
