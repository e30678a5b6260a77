#pragma once

#include "market/bank/bank_options.h"
#include "market/bank/banking_window.h"
#include "market/room_machine.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::market {

class Market;
class MarketScreen;

/// The bank of the room: the bank assistant's options, and the banking and item-bank machines, whose window covers
/// the room from the step up to the machine until the player leaves it. The window shows the bank's answers.
class Banking : public RoomMachine {
public:
    Banking(MarketScreen& screen, shell::GameRoot& root, Market& market);

    void handle(const protocol::Message& message) override;

    BankOptionsWindow bankoptions{at("bankoptions", 300, 215)};
    BankingWindow bankingscreen{at("bankingscreen", 300, 225)};

private:
    void wireBankOptions();
    void openBankingWindow();
    void leaveBanking();

    MarketScreen& screen_;
    shell::GameRoot& root_;
    Market& market_;
    /// The window's opening after the step up to a machine, and the view's return after leaving it.
    Timer bankingOpen_;
};

}  // namespace pomvale::market
