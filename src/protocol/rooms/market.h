#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "protocol/shape.h"

/// The walkable market room: up to 40 players' avatars on one of four maps, who walk, sit at tables, use the room's
/// machines, chat and gesture. The room decides and tells; the game asks and shows. Messages carry their values
/// positionally, without a kind.
namespace pomvale::protocol::market {

inline constexpr std::string_view kRoomType = "marketroom";
/// The room data that the game sends, so that an older game can be told apart.
inline constexpr std::string_view kClientVersionKey = "clientv";
inline constexpr Integer kClientVersion = 2;

inline constexpr std::size_t kCapacity = 40;
/// From this many members, and for players with this many deals today, the trading pass is needed.
inline constexpr std::size_t kPassMembers = 30;
inline constexpr Integer kPassDeals = 10;
inline constexpr std::string_view kTradingPass = "tradingpass";
/// Items that let their owners into a full room.
inline constexpr std::array<std::string_view, 2> kFullRoomKeys{"pomvaleteam", "helperskin"};
inline constexpr std::size_t kMaxChatLetters = 200;

inline constexpr std::string_view kNeedPassCrowded = "This room is crowded. You need a Trading Pass to enter it.";
inline constexpr std::string_view kNeedPassDeals =
    "You made 10 deals today. You need a Trading Pass to enter a market room again today.";
inline constexpr std::string_view kRoomFullText = "This room is full!";
inline constexpr std::string_view kUpstairsRefusal = "Only VIPs may go up there.";

/// One room of the room list, and the map it shows.
struct ListedRoom {
    std::string_view id;
    int map;
    std::string_view button;  ///< the room list's button
};

inline constexpr std::array<ListedRoom, 8> kRooms{{
    {"MarketRoom_a", 0, "mr_a"},
    {"MarketRoom_b", 0, "mr_b"},
    {"MarketRoom_c", 0, "mr_c"},
    {"MarketRoom_d", 0, "mr_d"},
    {"BankAffiliate_a", 1, "bk_a"},
    {"BankItem_a", 2, "bk_b"},
    {"BiddingRoom_a", 3, "br_a"},
    {"BiddingRoom_b", 3, "br_b"},
}};

/// Null if no listed room has that id.
const ListedRoom* listedRoom(std::string_view id);
/// The text between the first and the second "_" of a room id: its sector.
std::string_view sectorOf(std::string_view roomId);

/// What the room tells about each member.
struct PlayerRecord {
    Integer id = 0;
    Integer posX = 0, posY = 0;
    Text uid;
    Integer mp_permissions = 0;
    Text fbname, skin;
    Text outfit;  ///< "hat=fez&glasses=&..."
    Integer level = 0, prestige = 0;

    bool operator==(const PlayerRecord&) const = default;
};
inline constexpr std::size_t kRecordValues = 10;

void appendRecord(Message& message, const PlayerRecord& record);
/// The record whose first value is at `from`; nothing if it is short or a value has the wrong type.
std::optional<PlayerRecord> readRecord(const Message& message, std::size_t from);

/// Everyone present, to a joiner: its own id, then a record each.
Message joined(Integer ownId, std::span<const PlayerRecord> present);
struct Joined {
    Integer ownId = 0;
    std::vector<PlayerRecord> present;
};
/// Whole records only; a record with a wrong value is skipped, and values after the last whole record are ignored.
std::optional<Joined> readJoined(const Message& message);
Message userJoined(const PlayerRecord& record);
std::optional<PlayerRecord> readUserJoined(const Message& message);
inline constexpr std::string_view kJoinedType = "joined";
inline constexpr std::string_view kUserJoinedType = "uj";

// From the game. The sender is always the login's member, never a value.
inline constexpr Shape<Text> kSendChat{"chat"};
inline constexpr Shape<Integer, Integer> kRunTo{"runto"};       ///< wanted avatar position
inline constexpr Shape<Integer, Integer> kDoneRun{"pt"};        ///< where the own walk ended
inline constexpr Shape<Integer, Integer, Integer> kSit{"sit"};  ///< chair, its x and y
inline constexpr Shape<> kLeaveSeat{"leavest"};
inline constexpr Shape<Integer> kPass{"ps"};  ///< doorman
inline constexpr Shape<> kGetUp{"getup"};
inline constexpr Shape<> kGetDown{"getdown"};
inline constexpr Shape<Text, Integer, Integer> kSendGesture{"geast"};  ///< name, own x and y
inline constexpr Shape<Text> kOfferItem{"oi"};
inline constexpr Shape<> kStopOffer{"so"};

// From the room. A leading Integer is a member's id.
inline constexpr Shape<Integer> kUserLeft{"ul"};
inline constexpr Shape<Integer> kMap{"map"};
inline constexpr Shape<Integer, Integer, Number> kFocus{"focus"};  ///< x, y, scale
inline constexpr Shape<Integer, Integer, Integer> kRunToOf{"rt"};
inline constexpr Shape<Integer, Integer, Integer> kForcedRun{"sv_rt"};
inline constexpr Shape<Integer, Integer, Integer> kPut{"pt"};
inline constexpr Shape<Integer, Integer> kSeated{"st"};  ///< member, chair
inline constexpr Shape<Integer> kDoormanPasses{"dmp"};
inline constexpr Shape<Integer> kDoormanBlocks{"dmk"};
inline constexpr Shape<Integer> kDoormanLetsOut{"dml"};
inline constexpr Shape<Text> kAlert{"alert"};
inline constexpr Shape<Integer, Text> kChat{"ch"};
inline constexpr Shape<Integer, Text> kTableChat{"pm"};
inline constexpr Shape<Integer, Text, Integer, Integer> kGesture{"gst"};
inline constexpr Shape<Integer, Text> kItemOffered{"io"};
inline constexpr Shape<Integer> kOfferStopped{"os"};
inline constexpr Shape<Integer> kScreenPicture{"siu"};
inline constexpr Shape<Number> kTradeCash{"tbal"};
/// Members at a machine: the slot machines, the banking and the item-bank machines.
inline constexpr Shape<Integer, Integer> kAtSlots{"ps"};
inline constexpr Shape<Integer, Integer> kAtBanking{"gb"};
inline constexpr Shape<Integer, Integer> kAtItemBank{"gibs"};

/// The gestures that the room plays, and the opening words of a chat line that play them too.
struct Gesture {
    std::string_view name;
    std::array<std::string_view, 5> words;
};
inline constexpr std::array<Gesture, 3> kGestures{{
    {"wave", {"hi ", "hello", "greets", "hai"}},
    {"cheer", {"yess", "yay", "yeah", "yeaa", "yis"}},
    {"sad", {":(", "aww", "damn", "noo"}},
}};
bool isGesture(std::string_view name);
/// The gesture whose word the line opens with, after lower-casing; null for none.
const Gesture* gestureOpening(std::string_view line);

/// Texts that may stand in a record: no list separator of the room's records.
bool isRecordSafe(std::string_view text);

/// The picture screens' web path: `?id=N` serves the picture numbered N.
inline constexpr std::string_view kScreenPath = "/rooms/getScreen.php";

}  // namespace pomvale::protocol::market
