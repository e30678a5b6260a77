#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/shape.h"

/// Face-to-face trade in the market room: one player asks another, the two meet, each puts up stacks of items, locks,
/// consents, and the room moves the items in one step. Trade id 1 is the side that asked, 2 the side that accepted.
namespace pomvale::protocol::market::trade {

/// A quantity of one item.
struct Stack {
    Integer quantity = 0;
    std::string item;

    bool operator==(const Stack&) const = default;
};
using Stacks = std::vector<Stack>;

/// "3:ninjakick;1:halo": each stack as its quantity, a colon and the item, joined by semicolons; "" for none.
std::string encodeStacks(const Stacks& stacks);
/// Reads what `encodeStacks` writes, leniently as the game does: a text shorter than two characters is no stacks, and
/// a quantity is the leading whole number of its field (0 when there is none).
Stacks decodeStacks(std::string_view text);

inline constexpr Integer kAsker = 1;
inline constexpr Integer kAccepter = 2;
inline constexpr std::size_t kMaxStacks = 10;
inline constexpr Integer kMaxQuantity = 100;
/// How far apart, between the feet, two players may stand to ask for a trade; a little more on the server's check,
/// for positions cut to whole units.
inline constexpr double kAskReach = 220;
/// How far in front of the accepter the asker ends up.
inline constexpr Integer kMeetingGap = 35;
inline constexpr std::int64_t kConsentSeconds = 10;
/// From the success to the handshake that everybody sees, and how long the traders stay busy after it.
inline constexpr std::int64_t kShakeDelayMs = 800;
inline constexpr std::int64_t kBusyAfterMs = 2000;

inline constexpr std::string_view kInvalidItems = "Your offer holds items that you cannot trade.";
inline constexpr std::string_view kTradeFailed = "The trade failed: an item is no longer there. Nothing was traded.";

// From the game. Who asks is the login's member; the partner is the trade's other side.
inline constexpr Shape<Integer> kRequest{"reqt"};  ///< the asked player
inline constexpr Shape<> kCancel{"cant"};
inline constexpr Shape<Integer, Integer> kAccept{"acct"};  ///< the accepter's own x and y
inline constexpr Shape<Text> kUpdateItems{"updi"};         ///< the own stacks
inline constexpr Shape<> kLock{"lckt"};
inline constexpr Shape<> kUnlock{"ulckt"};
inline constexpr Shape<> kDecline{"dect"};
inline constexpr Shape<> kConsent{"cont"};

// From the room.
inline constexpr Shape<Integer> kRequested{"treq"};  ///< the asker
inline constexpr Shape<> kRequestSent{"reqsent"};
inline constexpr Shape<> kCancelled{"tcan"};
inline constexpr Shape<Integer, Integer, Integer, Integer> kEstablished{"tr"};  ///< accepter, asker, x, y
inline constexpr Shape<Integer, Text> kItemsOf{"updi"};                         ///< trade id, stacks
inline constexpr Shape<Integer> kLocked{"tlck"};
inline constexpr Shape<Integer> kUnlocked{"tulck"};
inline constexpr Shape<> kAskConsent{"cons"};
inline constexpr Shape<> kNoConsent{"nocons"};
inline constexpr Shape<> kExecute{"texe"};
inline constexpr Shape<Integer> kTakeItems{"itmtake"};
inline constexpr Shape<> kSwitch{"swtch"};
inline constexpr Shape<Integer> kGiveItems{"itmgive"};
inline constexpr Shape<> kRefund{"refund"};
inline constexpr Shape<> kSucceeded{"tsucc"};
inline constexpr Shape<Text> kFailed{"tfail"};
inline constexpr Shape<Integer, Integer> kShake{"shk"};

}  // namespace pomvale::protocol::market::trade
