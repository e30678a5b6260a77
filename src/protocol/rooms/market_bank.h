#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "protocol/shape.h"

/// The market room's bank and slot machines. Trade cash (TC) is the balance of a player's bank account: every value
/// here is whole TC with at most two decimals (0.01 is a spin), whatever the room counts in.
namespace pomvale::protocol::market::bank {

inline constexpr std::size_t kPinDigits = 4;
/// The most items the bank keeps for one account.
inline constexpr Integer kMaxBankedItems = 20;
/// The interest that the account page shows, in per cent.
inline constexpr std::string_view kInterest = "0";
/// An amount typed at a machine: at most four digits.
inline constexpr Integer kLargestAmount = 9999;
/// Withdrawals are paid in trade-cash notes, so they come in multiples of the smallest.
inline constexpr std::array<Integer, 4> kNotes{100, 50, 20, 5};
inline constexpr Integer kSmallestNote = 5;
/// The item that is worth N TC at a deposit is "tradecash" followed by N.
inline constexpr std::string_view kNotePrefix = "tradecash";
inline constexpr std::string_view kBankCard = "bankcard";

inline constexpr std::string_view kCreationFeeReason = "Bank Creation Fee";
inline constexpr Integer kCreationFee = 100;
inline constexpr std::string_view kPinChangeFeeReason = "Change Pin Fee";
inline constexpr Integer kPinChangeFee = 20;

/// Answers of the login and the withdrawal: "valid:" and fields joined by ":" for success; any other text is a refusal
/// whose message stands between its first and second ":".
inline constexpr std::string_view kValid = "valid:";
inline constexpr std::string_view kNoAccount = "no";
inline constexpr std::string_view kPinDone = "success";

// From the game. Who asks is the login; a machine's place is the map's, whatever the game sends with its number.
inline constexpr Shape<Integer, Integer, Integer> kGoBanking{"gbank"};        ///< machine, x, y
inline constexpr Shape<Integer, Integer, Integer> kGoItemBank{"gib"};         ///< machine, x, y
inline constexpr Shape<Integer, Integer, Integer> kAskAssistant{"bankhelp"};  ///< assistant, x, y
inline constexpr Shape<> kHasAccount{"hasacc"};  ///< the value the game sends with it is not read
inline constexpr Shape<Text> kCreatePin{"createpin"};
inline constexpr Shape<Text> kChangePin{"changepin"};
inline constexpr Shape<> kRequestBankCard{"reqbankcard"};
inline constexpr Shape<Text> kLogin{"bank_login"};  ///< PIN
inline constexpr Shape<> kLeaveBanking{"lbank"};
inline constexpr Shape<Text, Text> kWithdraw{"withdraw"};   ///< amount digits, PIN
inline constexpr Shape<Text> kTakePayout{"bank_withdraw"};  ///< one of the options just offered
inline constexpr Shape<> kDepositNotes{"bank_depos"};
inline constexpr Shape<> kRequestWithdrawItem{"requestwithdrawitem"};
inline constexpr Shape<Text> kSelectWithdraw{"selectwithdraw"};
inline constexpr Shape<Text, Text> kWithdrawItems{"withdrawitems"};  ///< count digits, item
inline constexpr Shape<> kRequestDepositItem{"requestdeposititem"};
inline constexpr Shape<Text> kSelectDeposit{"selectdeposit"};
inline constexpr Shape<Text, Text> kDepositItems{"depositnow"};  ///< count digits, item

// From the room.
inline constexpr Shape<> kShowOptions{"sbo"};
inline constexpr Shape<Text> kAccountAnswer{"hasacc"};
inline constexpr Shape<Text> kPinAnswer{"cpin"};
inline constexpr Shape<Text> kLogged{"logged"};
inline constexpr Shape<Text> kLoggedItems{"loggeditem"};  ///< ids joined by ";", one for each copy
inline constexpr Shape<Text> kWithdrawAnswer{"withdraw"};
inline constexpr Shape<Text> kItemsToWithdraw{"withdrawreqr"};
inline constexpr Shape<Text> kWithdrawing{"itemselectedtowithdraw"};
inline constexpr Shape<Text> kDepositing{"itemselectedtodeposit"};
inline constexpr Shape<> kPickDeposit{"requestdeposititemg"};
inline constexpr Shape<Text> kDone{"bank_succ"};
inline constexpr Shape<Text> kFailed{"bank_err"};

// Slot machines.
inline constexpr Shape<Integer, Integer, Integer> kPlaySlots{"pslots"};  ///< machine, x, y
inline constexpr Shape<> kSpin{"ssp"};
inline constexpr Shape<> kLeaveSlots{"lslots"};
inline constexpr Shape<Integer, Integer, Text, Text, Text> kSpun{"ss"};  ///< member, machine, three items
inline constexpr Shape<> kPlayedTooLong{"slk"};
/// An item was won: the game refreshes its vault.
inline constexpr Shape<> kReceivedItem{"ri"};

/// Typed digits as a whole number, none for an empty text or one with anything but digits. A number too large for
/// any amount stops growing at `kSaturated`, so that it takes the path of an amount too large and never wraps.
inline constexpr Integer kSaturated = 1'000'000'000;
constexpr std::optional<Integer> readDigits(std::string_view digits) {
    if (digits.empty()) return std::nullopt;
    Integer value = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9') return std::nullopt;
        value = std::min(kSaturated, value * 10 + (digit - '0'));
    }
    return value;
}

inline constexpr double kSpinCost = 0.01;
inline constexpr std::string_view kPlayedTooLongText = "You played too long.\nPlease find another machine.";
inline constexpr std::string_view kNotEnoughText = "Not enough tradecash";

}  // namespace pomvale::protocol::market::bank
