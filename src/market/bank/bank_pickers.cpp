/*
 * Turns a picker's answer into one message for the market room, sent through a hook on the game
 * root, so that an answer given while the hook is unset is simply dropped.
 */
#include "market/bank/bank_pickers.h"

#include "protocol/rooms/market_bank.h"
#include "shell/game_root.h"

namespace pomvale::market {

namespace bank = protocol::market::bank;

void selectwithdrawitemc(shell::GameRoot& root, std::string_view action, const std::string& id) {
    if (action == kPickerSelect && root.features.market.sendOnRoom)
        root.features.market.sendOnRoom(bank::kSelectWithdraw(id));
}

void selectdeposititemc(shell::GameRoot& root, std::string_view action, const std::string& id) {
    if (action == kPickerSelect && root.features.market.sendOnRoom)
        root.features.market.sendOnRoom(bank::kSelectDeposit(id));
}

}  // namespace pomvale::market
