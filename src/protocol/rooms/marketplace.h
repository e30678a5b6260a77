#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/rooms/friends.h"
#include "protocol/shape.h"

/// The trading marketplace: each trader posts one item as an offer, another answers it with a counter-offer of up to
/// six stacks of items and some coins, the seller accepts, both consent, and the room makes the exchange.
///
/// Three envelopes carry every message. From the room, "pubmsg" and "privmsg" hold the member id that the message
/// comes from or is about at value 0 and the kind at value 1; "sysmsg" holds its kind at value 0. From the game,
/// "pubmsg" and "sysmsg" hold the kind at value 0, and "privmsg" holds the addressee's member id at value 0 and the
/// kind at value 1. The room stamps the true sender on whatever it passes on.
namespace pomvale::protocol::marketplace {

inline constexpr std::string_view kRoomType = "marketplace";
inline constexpr std::string_view kRoomPrefix = "MarketPlace_";
inline constexpr std::string_view kPlusRoomPrefix = "MarketPlacePlus_";
/// The sectors that the room list offers, for both kinds of room.
inline constexpr std::array<std::string_view, 5> kSectors{"a", "b", "c", "d", "e"};
/// The room data's key, and its value: "lobby_" followed by the lobby version suffix.
inline constexpr std::string_view kRoomVersionKey = "lobbyv";
std::string roomVersion();

/// A marketplace room of the room list.
struct RoomName {
    std::string sector;
    bool plus = false;

    bool operator==(const RoomName&) const = default;
};
/// "MarketPlace_" or "MarketPlacePlus_", the sector, "_" and the lobby version suffix.
std::string roomId(std::string_view sector, bool plus);
/// Nothing unless the id is one that `roomId` makes for a listed sector.
std::optional<RoomName> readRoomId(std::string_view id);

inline constexpr std::size_t kCapacity = 200;
/// A room showing this many members, a Plus room, and a player with this many deals today need the trading pass.
inline constexpr std::size_t kPassMembers = 30;
inline constexpr Integer kDealsPerDay = 10;
inline constexpr std::string_view kTradingPass = "tradingpass";

inline constexpr std::string_view kNeedPassPlus = "You need a Trading Pass to enter the Plus marketplaces.";
inline constexpr std::string_view kNeedPassCrowded =
    "This marketplace is crowded. You need a Trading Pass to enter it.";
inline constexpr std::string_view kNeedPassDeals =
    "You made 10 deals today. You need a Trading Pass to trade again today.";
inline constexpr std::string_view kRoomFullText = "This marketplace is full!";
inline constexpr std::string_view kMaxDealsText = "Maximum of 10 Deals per day reached!";

// Limits of a counter-offer.
inline constexpr Integer kSlots = 6;
inline constexpr Integer kLeastQuantity = 1;
inline constexpr Integer kMostQuantity = 1000;
inline constexpr Integer kMostCoins = 5000;
/// Chat texts, counted in UTF-16 units as the game counts them.
inline constexpr std::size_t kLeastChatUnits = 2;
inline constexpr std::size_t kMostChatUnits = 600;
/// After the seller accepts, a trade that hears nothing from either side for this long fails.
inline constexpr std::int64_t kSilenceSeconds = 60;

/// Why an exchange failed ("tradeFail"): an item or coins were no longer there, a side had reached the daily limit,
/// or the trade ended before it.
inline constexpr Integer kFailItems = 1;
inline constexpr Integer kFailCoins = 2;
inline constexpr Integer kFailDealLimit = 3;
inline constexpr Integer kFailCancelled = 500;

/// Where a seller's offer stands. A buyer is idle, has asked, or is in the seller's trade.
enum class SellerState {
    None,        ///< no offer
    Posted,      ///< an offer that anybody may pick
    Engaged,     ///< a buyer is making a counter-offer
    Locked,      ///< the buyer has locked the counter-offer; the seller may accept, unlock or reject it
    Consenting,  ///< the seller has accepted; both are asked to consent
};

/// A trader, as the room lists it to a joiner. Fields of a record are joined by ";", records by "||".
struct Trader {
    Text uid;
    Text name;
    Text skin;
    Integer level = 0;
    Integer permissions = 0;
    Integer prestige = 0;
    Text item;  ///< the offered item, "" for none
    bool busy = false;
    Integer id = 0;  ///< the member id
    Text outfit;
    Text bg;  ///< the background id, "" for none

    bool operator==(const Trader&) const = default;
};
inline constexpr std::string_view kRecordSeparator = "||";
inline constexpr char kFieldSeparator = ';';
/// A record has ten fields, the background an eleventh that may be missing.
inline constexpr std::size_t kLeastFields = 10;
Text memberList(std::span<const Trader> traders);
/// Every record of at least ten fields, in order; a number that does not read is 0 and busy is any number but 0.
std::vector<Trader> readMemberList(std::string_view list);
/// Texts that may stand in a record: no separator of the member list.
bool isRecordSafe(std::string_view text);

/// A stack of a counter-offer; an empty item is an empty slot.
struct Stack {
    Text item;
    Integer quantity = 1;

    bool operator==(const Stack&) const = default;
};
using Slots = std::array<Stack, kSlots>;

/// What one side is asked to consent to: six pairs it gives, six it gets, then the coins it gives and gets.
struct Consent {
    Integer partner = 0;
    Slots give;
    Slots get;
    Integer coinsGiven = 0;
    Integer coinsGot = 0;

    bool operator==(const Consent&) const = default;
};
inline constexpr std::string_view kConsentKind = "trexe_consent";
Message consent(const Consent& values);
std::optional<Consent> readConsent(const Message& message);

/// The length rule of a chat text, in UTF-16 units; markup is `lobby::mayWrite`'s.
bool isChatLength(std::string_view text);

// From the game. Who sends is always the login's member.
inline constexpr Shape<Text> kPostOffer{"sysmsg", "offer_update"};  ///< the item
inline constexpr Shape<> kCloseOffer{"sysmsg", "offer_close"};
inline constexpr Shape<Integer> kWannaTrade{"sysmsg", "wanna_trade"};  ///< the seller
// The seller's answers, each naming the buyer.
inline constexpr Shape<Integer> kRejectTrade{"sysmsg", "trade_reject"};
inline constexpr Shape<Integer> kUnlockTrade{"sysmsg", "trade_unlock"};
inline constexpr Shape<Integer> kAcceptTrade{"sysmsg", "trade_accept"};
// The buyer's steps, each naming the seller.
inline constexpr Shape<Integer> kLeaveTrade{"sysmsg", "trade_leave"};
/// Seller, slot 1 to 6, item ("" empties the slot, with quantity 1), quantity.
inline constexpr Shape<Integer, Integer, Text, Integer> kUpdateItem{"sysmsg", "trade_item_update"};
inline constexpr Shape<Integer, Integer> kUpdateCoins{"sysmsg", "trade_coins_update"};  ///< seller, coins
inline constexpr Shape<Integer> kLockTrade{"sysmsg", "trade_lock"};
// Both sides, once asked.
inline constexpr Shape<> kGiveConsent{"sysmsg", "trade_consent"};
inline constexpr Shape<> kRefuseConsent{"sysmsg", "trade_noconsent"};
// Chat. The game sends "chatMSG" and hears "chatMsg".
inline constexpr Shape<Text> kSendChat{"pubmsg", "chatMSG"};
inline constexpr Shape<Integer, Text> kSendPrivateChat{"privmsg", "chatMSG", 1};  ///< addressee, text
inline constexpr Shape<Integer> kSendTrust{"privmsg", "trust", 1};                ///< the partner who gets the point
/// A staff member's chat line that begins with "/", without it: the lobby's commands.
inline constexpr Shape<Text> kAdminCommand{"sysmsg", "adminCMD"};
// Friend requests travel here too: friends::kSendRequest and friends::kAccept.

// From the room, to everybody: value 0 is the member.
/// Member, user id, name, skin, level, permissions, prestige, outfit.
inline constexpr Shape<Integer, Text, Text, Text, Integer, Integer, Integer, Text> kJoin{"pubmsg", "join", 1};
inline constexpr Shape<Integer> kUserLeft{"pubmsg", "UserLeft", 1};
inline constexpr Shape<Integer, Text> kChat{"pubmsg", "chatMsg", 1};
inline constexpr Shape<Integer, Text, Text> kOfferUpdate{"pubmsg", "offer_update", 1};  ///< seller, item, background
inline constexpr Shape<Integer> kOfferClose{"pubmsg", "offer_close", 1};
inline constexpr Shape<Integer, Flag> kTradeBusy{"pubmsg", "trade_busy", 1};
/// The offer of either form: the public one, or a "sysmsg" with the seller at value 0 and the kind at value 1 (the
/// seller perhaps as a decimal text). The background is "" when the message has none.
struct OfferUpdate {
    Integer seller = 0;
    Text item;
    Text bg;

    bool operator==(const OfferUpdate&) const = default;
};
std::optional<OfferUpdate> readOfferUpdate(const Message& message);

// From the room, to one member: value 0 is the member it comes from or is about.
inline constexpr Shape<Integer, Text> kJoinSuccess{"privmsg", "joinSuccess", 1};  ///< own id, `memberList`
inline constexpr auto kFriendRequest = friends::kRequest;       ///< requester, its user id without "simple"
inline constexpr Shape<Integer> kTrust{"privmsg", "trust", 1};  ///< the giver
inline constexpr Shape<Integer> kPartnerFound{"privmsg", "partnerFound", 1};   ///< to the seller: the buyer
inline constexpr Shape<Integer, Text> kTradeOk{"privmsg", "trade_ok", 1};      ///< to the buyer: seller, item
inline constexpr Shape<Integer> kTradeGtfo{"privmsg", "trade_gtfo", 1};        ///< to the buyer: the seller asked
inline constexpr Shape<Integer> kCloseTrade{"privmsg", "closeTrade", 1};       ///< to the buyer: the seller
inline constexpr Shape<Integer> kTradeReject{"privmsg", "trade_reject", 1};    ///< to the buyer: the seller
inline constexpr Shape<Integer> kTradeLocked{"privmsg", "trade_lock", 1};      ///< to the seller: the buyer
inline constexpr Shape<Integer> kTradeUnlocked{"privmsg", "trade_unlock", 1};  ///< to the buyer: the seller
inline constexpr Shape<Integer> kTradeLeave{"privmsg", "trade_leave", 1};      ///< to the seller: the buyer
/// Sender, text, addressee; to both partners.
inline constexpr Shape<Integer, Text, Integer> kPrivateChat{"privmsg", "chatMsg", 1};
/// To the seller: buyer, slot, item, quantity.
inline constexpr Shape<Integer, Integer, Text, Integer> kTradeItemUpdate{"privmsg", "trade_item_update", 1};
inline constexpr Shape<Integer, Integer> kTradeCoinsUpdate{"privmsg", "trade_coins_update", 1};  ///< buyer, coins
inline constexpr Shape<Integer> kDoingTrade{"privmsg", "doingTrade", 1};                         ///< the partner
inline constexpr Shape<Integer, Integer> kTradeSuccess{"privmsg", "tradeSuccess", 1};            ///< partner, partner
inline constexpr Shape<Integer, Integer> kTradeFail{"privmsg", "tradeFail", 1};                  ///< partner, code

// From the room's own logic.
inline constexpr Shape<Integer, Text> kHasPet{"sysmsg", "hasPet"};  ///< member, pet name
inline constexpr Shape<Text> kPlayAudio{"sysmsg", "playaudio"};     ///< an http or https address
inline constexpr Shape<> kStopAudio{"sysmsg", "stopaudio"};
inline constexpr Shape<> kSuspense{"sysmsg", "suspense"};
inline constexpr Shape<Text> kAlert{"sysmsg", "alert"};
inline constexpr Shape<Text> kWrite{"sysmsg", "write"};  ///< markup for the chat
inline constexpr Shape<Text> kGiveItem{"sysmsg", "give_item"};
// "trexe_consent": `consent` and `readConsent`.

}  // namespace pomvale::protocol::marketplace
