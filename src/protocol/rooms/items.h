#pragma once

#include "protocol/shape.h"

/// What the core room says about items: throwing one away, gift codes and code chests. Any of these requests may be
/// answered by `kAlert` instead.
namespace pomvale::protocol::core {

inline constexpr std::size_t kGiftCodeLength = 6;
inline constexpr std::size_t kChestCodeLength = 12;

// The statuses of `kChestOutcome`.
inline constexpr std::string_view kChestOpened = "200";
inline constexpr std::string_view kNoSuchChestCode = "404";
inline constexpr std::string_view kForgedChestRequest = "500";

// To the room.
inline constexpr Shape<Text> kDeleteItem{"delete"};              ///< item id
inline constexpr Shape<Text> kCheckGiftCode{"checkgiftcode"};    ///< the code to redeem
inline constexpr Shape<Text> kOpenChest{"opengcore"};            ///< the kind to look into
inline constexpr Shape<Text, Text> kRedeemChest{"redeemgcore"};  ///< kind, code

// From the room.
inline constexpr Shape<Text> kItemDeleted{"deleted"};       ///< item id
inline constexpr Shape<Text> kGiftRedeemed{"redeemed_gc"};  ///< item id
inline constexpr Shape<> kGiftAlreadyRedeemed{"already_redeemed_gc"};
inline constexpr Shape<> kGiftInvalid{"invalid_gc"};
inline constexpr Shape<Text> kChestContents{"openrcode"};  ///< item ids joined by ";"
/// Status and item id. For all its name, it also tells of success.
inline constexpr Shape<Text, Text> kChestOutcome{"redeemgcorefailed"};

}  // namespace pomvale::protocol::core
