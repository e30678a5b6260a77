/*
 * Sends the item chosen in a bank picker to the market room, as a withdrawal or a deposit. Other
 * actions send nothing; the door is tested because calling an empty `std::function` throws.
 */
#include "shell/market/bank_pickers.h"

#include "protocol/rooms/market_bank.h"
#include "shell/game_root.h"

namespace pomvale::shell {

namespace bank = protocol::market::bank;

void selectwithdrawitemc(GameRoot& root, std::string_view action, const std::string& id) {
    if (action == kPickerSelect && root.features.market.sendOnRoom)
        root.features.market.sendOnRoom(bank::kSelectWithdraw(id));
}

void selectdeposititemc(GameRoot& root, std::string_view action, const std::string& id) {
    if (action == kPickerSelect && root.features.market.sendOnRoom)
        root.features.market.sendOnRoom(bank::kSelectDeposit(id));
}

}  // namespace pomvale::shell
