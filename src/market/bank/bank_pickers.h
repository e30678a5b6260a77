#pragma once

#include <string>
#include <string_view>

namespace pomvale::shell {
class GameRoot;
}

// What the item pickers of the bank's machines answer: the chosen item goes to the market room, which then asks how
// many of it the player means.
namespace pomvale::market {

/// The picker's action is "select" for a chosen item; any other (the picker closed) sends nothing.
inline constexpr std::string_view kPickerSelect = "select";
inline constexpr std::string_view kPickerCancel = "cancel";

/// An item to take out of the bank.
void selectwithdrawitemc(shell::GameRoot& root, std::string_view action, const std::string& id);
/// One of the player's own items to put into the bank.
void selectdeposititemc(shell::GameRoot& root, std::string_view action, const std::string& id);

}  // namespace pomvale::market
