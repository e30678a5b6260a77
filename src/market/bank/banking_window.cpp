/*
 * Runs a bank machine as a set of pages, all switched by show(), which also clears entered digits
 * and stops the timer of the page before. Keypad digits go to the PIN or to an amount, depending
 * on the page, and a full PIN logs in by itself. Each request puts the window on the wait page
 * until handle() matches an answer from the room. After success() or error() the window logs in
 * again with the PIN it kept, which brings back the account page with new figures.
 */
#include "market/bank/banking_window.h"

#include <algorithm>
#include <cctype>

#include "protocol/rooms/market_bank.h"

namespace pomvale::market {
namespace {

namespace bank = protocol::market::bank;
using namespace std::chrono_literals;
using protocol::Text;

constexpr Millis kLoginDelay = 400ms, kResultShown = 2000ms;

// Keeps empty parts: "a;;b" gives "a", "" and "b". An empty text gives one empty part, not none,
// which is why handle() tests a list for emptiness before splitting it.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at - from));
        if (at == std::string::npos) return parts;
        from = at + 1;
    }
}

/// The message of a refusal: its text between the first and the second ":".
std::string refusalMessage(const std::string& answer) {
    const auto fields = split(answer, ':');
    return fields.size() > 1 ? fields[1] : answer;
}

std::string upper(std::string text) {
    // The cast to unsigned char is needed because std::toupper is undefined for negative values,
    // which a plain char can hold.
    for (char& letter : text) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}

}  // namespace

BankKeypad::BankKeypad(Place place) : Panel(std::move(place), {156, 208}, theme::kNightPanel, theme::kSmallRadius) {
    for (int digit = 0; digit < 10; ++digit) {
        // 1 to 9 in rows of three, and 0 alone below.
        const double x = digit == 0 ? 0 : ((digit - 1) % 3 - 1) * 46.0;
        // The rows lie 46 apart at -66, -20 and 26, and 72 continues the step for 0. Digit 5, for
        // example, has column (4 % 3) - 1 = 0 and row 4 / 3 - 1 = 0, so it sits at (0, -20).
        const double y = digit == 0 ? 72 : ((digit - 1) / 3 - 1) * 46.0 - 20;
        auto& key = add<ui::Button>("key" + std::to_string(digit), Point{x, y}, std::to_string(digit),
                                    ui::ButtonLook{.size = {40, 40}, .color = theme::kPaper});
        // A key sinks while pressed, and its digit counts at once.
        key.onPress([this, digit] {
            if (onDigit) onDigit(digit);
        });
        keys[static_cast<std::size_t>(digit)] = &key;
    }
}

BankingWindow::BankingWindow(Place place) : Panel(std::move(place), {600, 450}, theme::kNightPanel, 0) {
    blocksPointer = true;
    optbtns = {&opt1btn, &opt2btn, &opt3btn};
    numpad.onDigit = [this](int digit) { numEntered(digit); };
    leave_btn.onClick([this] {
        if (onLeave) onLeave();
    });
    wdbtn.onClick([this] { show(BankPage::Withdraw); });
    dpbtn.onClick([this] { show(BankPage::Deposit); });
    checkitemdpbtn.onClick([this] {
        if (showItems) showItems(itemss);
    });
    itemwdbtn.onClick([this] {
        send(bank::kRequestWithdrawItem());
        show(BankPage::Wait);
    });
    itemdpbtn.onClick([this] {
        send(bank::kRequestDepositItem());
        show(BankPage::Wait);
    });
    canbtn.onClick([this] {
        // Cancelling the payouts asks for the account afresh.
        if (page_ == BankPage::Payouts) return login();
        show(BankPage::Account);
    });
    // An amount that fails amountValid() does nothing here: the page and its digits stay as they
    // are.
    conbtn.onClick([this] {
        switch (page_) {
            case BankPage::Deposit:
                show(BankPage::Wait);
                send(bank::kDepositNotes());
                break;
            case BankPage::Withdraw:
                if (!amountValid()) return;
                show(BankPage::Wait);
                send(bank::kWithdraw(cinput, cpin));
                break;
            case BankPage::ItemWithdraw:
                if (!amountValid()) return;
                show(BankPage::Wait);
                send(bank::kWithdrawItems(cinput, selecteditemw));
                break;
            case BankPage::ItemDeposit:
                if (!amountValid()) return;
                show(BankPage::Wait);
                send(bank::kDepositItems(cinput, selecteditemd));
                break;
            default: break;
        }
    });
    // Wired once, the buttons read options_ at the click, so each new set of payouts needs no new
    // handlers.
    for (std::size_t k = 0; k < optbtns.size(); ++k) {
        optbtns[k]->onClick([this, k] {
            show(BankPage::Wait);
            send(bank::kTakePayout(options_[k]));
        });
    }
    show(BankPage::Pin);
}

void BankingWindow::show(BankPage page) {
    page_ = page;
    // A result page left early must not let its timer fire later and pull the player off the page
    // shown since.
    later_.cancel();
    // The PIN is forgotten only on its own page, since withdrawing and every new login send it
    // again.
    if (page == BankPage::Pin) cpin.clear();
    // Relies on the order of BankPage: the wait page stands before Withdraw, so
    // show(BankPage::Wait) keeps the amount and the confirm button can still send it afterwards.
    if (page == BankPage::Pin || page >= BankPage::Withdraw) cinput.clear();
    const auto on = [page](std::initializer_list<BankPage> pages) { return std::ranges::count(pages, page) > 0; };
    pinfield.visible = on({BankPage::Pin});
    pinfield.setText("_ _ _ _");
    prompt_txt.visible = on({BankPage::Pin, BankPage::Wait, BankPage::Deposit, BankPage::Withdraw,
                             BankPage::ItemWithdraw, BankPage::ItemDeposit, BankPage::Payouts});
    // Indexed by the page's number, so the texts must keep the order of BankPage; the first entry
    // fills index 0.
    const char* prompts[] = {"",
                             "PLEASE ENTER YOUR PIN",
                             "PLEASE WAIT ...",
                             "",
                             "",
                             "",
                             "DEPOSIT ALL YOUR TRADECASH NOTES?",
                             "HOW MUCH TC? (MULTIPLES OF 5)",
                             "",
                             "HOW MANY TO WITHDRAW?",
                             "HOW MANY TO DEPOSIT?"};
    prompt_txt.setText(prompts[static_cast<int>(page)]);
    if (page == BankPage::Payouts) prompt_txt.visible = false;
    error_txt.visible = on({BankPage::Error});
    state_txt.visible = on({BankPage::Success});
    for (Node* node : std::initializer_list<Node*>{&welcome_txt, &balance_txt, &interest_txt, &itemall_txt, &wdbtn,
                                                   &dpbtn, &checkitemdpbtn, &itemwdbtn, &itemdpbtn})
        node->visible = on({BankPage::Account});
    amount_txt.visible = on({BankPage::Withdraw, BankPage::ItemWithdraw, BankPage::ItemDeposit});
    amount_txt.setText("AMOUNT: ");
    for (ui::Button* option : optbtns) option->visible = on({BankPage::Payouts});
    canbtn.visible =
        on({BankPage::Deposit, BankPage::Withdraw, BankPage::Payouts, BankPage::ItemWithdraw, BankPage::ItemDeposit});
    conbtn.visible = on({BankPage::Deposit, BankPage::Withdraw, BankPage::ItemWithdraw, BankPage::ItemDeposit});
}

void BankingWindow::numEntered(int digit) {
    if (page_ == BankPage::Withdraw || page_ == BankPage::ItemWithdraw || page_ == BankPage::ItemDeposit) {
        // Four digits are the most that any amount needs.
        if (cinput.size() < 4) cinput += static_cast<char>('0' + digit);
        amount_txt.setText("AMOUNT: " + cinput);
        return;
    }
    // Digits beyond a full PIN are ignored, also during the short wait before login.
    if (page_ != BankPage::Pin || cpin.size() >= bank::kPinDigits) return;
    cpin += static_cast<char>('0' + digit);
    // The PIN is masked: a dot for each digit entered.
    std::string field;
    // After two digits the field reads "* * _ _".
    for (std::size_t i = 0; i < bank::kPinDigits; ++i)
        field += (i ? " " : "") + std::string(i < cpin.size() ? "*" : "_");
    pinfield.setText(field);
    // The delay lets the last mark be seen before the wait page replaces the field.
    if (cpin.size() == bank::kPinDigits) later_ = after(kLoginDelay, [this] { login(); });
}

bool BankingWindow::amountValid() const {
    // A missing number is ruled out before its value is read. Zero and anything above the largest
    // amount fail as well, for trade cash and item counts alike.
    const auto amount = bank::readDigits(cinput);
    return amount && *amount >= 1 && *amount <= bank::kLargestAmount;
}

void BankingWindow::login() {
    const std::string pin = cpin;
    show(BankPage::Wait);
    cpin = pin;
    send(bank::kLogin(cpin));
}

void BankingWindow::handle(const protocol::Message& message) {
    bank::kLogged.match(message, [this](const Text& answer) { loginAnswer(answer); });
    bank::kLoggedItems.match(
        message, [this](const Text& list) { itemss = list.empty() ? std::vector<std::string>{} : split(list, ';'); });
    bank::kWithdrawAnswer.match(message, [this](const Text& answer) { withdrawAnswer(answer); });
    bank::kItemsToWithdraw.match(message, [this](const Text& list) {
        itemss = list.empty() ? std::vector<std::string>{} : split(list, ';');
        // The account page replaces the wait page before the picker opens, so a player who closes
        // the picker is not left waiting.
        show(BankPage::Account);
        if (pickToWithdraw) pickToWithdraw(itemss);
    });
    bank::kWithdrawing.match(message, [this](const Text& item) {
        // The amount page collects only digits, so the item is kept here for the confirm button to
        // send along with them.
        selecteditemw = item;
        show(BankPage::ItemWithdraw);
    });
    bank::kDepositing.match(message, [this](const Text& item) {
        selecteditemd = item;
        show(BankPage::ItemDeposit);
    });
    bank::kPickDeposit.match(message, [this] {
        show(BankPage::Account);
        if (pickToDeposit) pickToDeposit();
    });
    bank::kDone.match(message, [this](const Text& text) {
        success(text);
        if (refreshVault) refreshVault();
    });
    // Shown like a finished deal, but without refreshing the wallet here; the login that follows
    // does that when it is accepted.
    protocol::Shape<Text>{"logme"}.match(message, [this](const Text& text) { success(text); });
    bank::kFailed.match(message, [this](const Text& text) { error(text); });
}

void BankingWindow::loginAnswer(const std::string& answer) {
    if (!answer.starts_with(bank::kValid)) {
        show(BankPage::Error);
        error_txt.setText(refusalMessage(answer));
        // Back to the PIN page, which clears the refused PIN, so the same one is not sent again.
        later_ = after(kResultShown, [this] { show(BankPage::Pin); });
        return;
    }
    const auto fields = split(answer.substr(bank::kValid.size()), ':');
    // Four fields are read below: name, balance, interest and the number of items the bank holds.
    // "player:250:2:20" shows a balance of 250 and an interest of 2%.
    if (fields.size() < 4) return;
    show(BankPage::Account);
    welcome_txt.setText("HELLO " + upper(fields[0]));
    balance_txt.setText("YOUR BALANCE: " + fields[1]);
    interest_txt.setText("CURRENT INTEREST: " + fields[2] + "%");
    // The count comes from itemss, so the room's item list has to arrive before the login answer
    // to be counted here.
    itemall_txt.setText("TOTAL ITEMS IN BANK : " + std::to_string(itemss.size()) + "/" + fields[3]);
    if (refreshVault) refreshVault();
}

void BankingWindow::withdrawAnswer(const std::string& answer) {
    if (!answer.starts_with(bank::kValid)) {
        show(BankPage::Error);
        error_txt.setText(refusalMessage(answer));
        // A refused withdrawal changed nothing, so the account page returns with the figures of
        // the last login and no new one is made.
        later_ = after(kResultShown, [this] { show(BankPage::Account); });
        return;
    }
    const auto fields = split(answer.substr(bank::kValid.size()), ':');
    // One field for each of the three buttons.
    if (fields.size() < 3) return;
    show(BankPage::Payouts);
    // A button hides when an earlier field has the same text: for 5, 5 and 10 the second is
    // hidden. The first has nothing before it and always shows.
    for (std::size_t k = 0; k < optbtns.size(); ++k) {
        options_[k] = fields[k];
        optbtns[k]->setLabel(fields[k]);
        // A small amount can be paid in fewer ways than three: each way shows once.
        optbtns[k]->visible = std::find(fields.begin(), fields.begin() + static_cast<std::ptrdiff_t>(k), fields[k]) ==
                              fields.begin() + static_cast<std::ptrdiff_t>(k);
    }
}

void BankingWindow::success(const std::string& text) {
    show(BankPage::Success);
    state_txt.setText(text);
    // Logging in again fetches the balance and items as they stand after the deal.
    later_ = after(kResultShown, [this] { login(); });
}

void BankingWindow::error(const std::string& text) {
    show(BankPage::Error);
    error_txt.setText(text);
    // Unlike a refused login, a failed deal keeps the PIN and returns to the account without
    // asking for it.
    later_ = after(kResultShown, [this] { login(); });
}

}  // namespace pomvale::market
