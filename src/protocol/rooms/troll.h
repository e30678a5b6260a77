#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "protocol/rooms/core.h"
#include "protocol/shape.h"

/// Troll mode: one player, the troller, watches another's solo run, the victim's, and may drop one wooden box into it.
///
/// 1. The troller makes the room `roomIdFor(own user id)` of `kRoomType`, with the victim's user id under
///    `kVictimKey` in the room data and the own outfit (`outfitJson`) under `kOutfitKey` in the join data.
/// 2. In the same breath the troller visits the victim's core room and sends `kGettingTroll`; the victim hears
///    `kTrollerCalls` with the troller's user id, taken from the login, and joins the troll room with its own outfit.
/// 3. The room greets the victim with `kWelcome` and `kNow`, and the troller with `kVictimJoined`, `kNow` and
///    `kTimeLeft`, which then counts down each second to `kTimeout`. The victim streams its run as `kLog`.
/// 4. The first `kBox` goes to both sides. The first verdict after it counts and stops the clock: `kBoxMissed`
///    reaches the troller as `kTrollFailed`; `kBoxKilled` reaches the troller as `kTrollWorked` and the victim as
///    `kTrolledBy`. Only then do the two `kChat`.
/// The room admits only its troller and its victim, by their logins, and closes when either leaves.
namespace pomvale::protocol::troll {

inline constexpr std::string_view kRoomType = "trollservice";
inline constexpr std::string_view kRoomIdPrefix = "troll_";
/// The troll room of a troller: "troll_" and the troller's user id.
inline Text roomIdFor(std::string_view trollerUserId) {
    return Text(kRoomIdPrefix).append(trollerUserId);
}

/// Room data: the victim's user id.
inline constexpr std::string_view kVictimKey = "victim";
/// Join data of both sides: the player's outfit as `outfitJson` writes it.
inline constexpr std::string_view kOutfitKey = "outfit";

/// The troll's length on the room's clock.
inline constexpr Integer kTimeLimitSeconds = 120;
/// How long the troller's game waits for the first "log" after "victimjoin" before it gives up.
inline constexpr Integer kVictimIdleMillis = 10'000;
/// Sent as the background of a victim who shows none.
inline constexpr std::string_view kNoBackground = "none";
/// A box farther out than this in either direction is refused, as no run reaches there.
inline constexpr Integer kMaxBoxCoordinate = 10'000'000;
/// The longest chat line that the room passes on, in bytes.
inline constexpr std::size_t kMaxChatBytes = 300;
/// The longest outfit JSON that is read; a longer one is the plain look.
inline constexpr std::size_t kMaxOutfitJsonBytes = 1024;

// The first step, on the victim's core room.
/// A visitor's one request: the visitor's name, which the room does not believe.
inline constexpr const Shape<Text>& kGettingTroll = core::kGettingTroll;
/// To the victim: the troller's name and user id. The victim's game reads only the user id.
inline constexpr const Shape<Text, Text>& kTrollerCalls = core::kTrolled;

// From the troller.
inline constexpr Shape<Integer, Integer> kBox{"box"};  ///< x, y in the victim's world, rounded
// From either side, after a kill; relayed to the other side only.
inline constexpr Shape<Text> kChat{"chat"};
// From the victim.
inline constexpr Shape<Text> kLog{"log"};          ///< run-log entries since the last flush (protocol/run_log.h)
inline constexpr Shape<> kBoxKilled{"trolled"};    ///< the runner died near the box
inline constexpr Shape<> kBoxMissed{"trollfail"};  ///< the runner got past the box, or died away from it

// From the room to the troller. "log", "box" and "chat" come as they were sent.
inline constexpr Shape<Text, Text> kVictimJoined{"victimjoin"};  ///< the victim's outfit JSON, background id
inline constexpr Shape<> kNow{"now"};                            ///< also to the victim: the log's clock starts again
inline constexpr Shape<Integer> kTimeLeft{"time"};               ///< seconds
inline constexpr Shape<> kTimeout{"timeout"};
inline constexpr Shape<> kTrollFailed{"fail"};
inline constexpr Shape<> kTrollWorked{"trolled"};

// From the room to the victim. "box" and "chat" come as they were sent.
inline constexpr Shape<> kWelcome{"welcome"};              ///< start logging
inline constexpr Shape<Text, Text> kTrolledBy{"trolled"};  ///< the troller's name and outfit JSON

/// Where the troller wants the box, as "box" carries it.
struct BoxDrop {
    Integer x = 0, y = 0;
    bool operator==(const BoxDrop&) const = default;
};
/// Nothing if the message is no "box", or the box lies beyond `kMaxBoxCoordinate`.
std::optional<BoxDrop> readBox(const Message& message);

/// An outfit as it travels here: a JSON object from slot names to item ids, such as {"hat": "fez", "glasses": ""}.
/// `outfit` must be an object.
Text outfitJson(const nlohmann::json& outfit);
/// The object, or nothing for a text that is longer than `kMaxOutfitJsonBytes`, is not JSON or is no object; the
/// game then shows the plain look. Slots are not checked against the items.
std::optional<nlohmann::json> readOutfitJson(std::string_view text);

// The list of players who can be trolled: the object store's table "Trolls" by its index "trovail". The server keeps
// it; no game writes it.
inline constexpr std::string_view kTargetsTable = "Trolls";
inline constexpr std::string_view kTargetsIndex = "trovail";
/// The rows that the list holds at most, of which the window shows the first four online.
inline constexpr std::uint32_t kTargetRows = 10;

/// A row of the list, keyed by `uid`, as the JSON {"uid": ..., "names": ..., "online": true}. Players holding their
/// core room, latest login first; `online` is false while the player is in a troll room already.
struct TrollTarget {
    Text uid;
    Text names;  ///< the player's name
    Flag online = false;
    bool operator==(const TrollTarget&) const = default;
};
Text targetJson(const TrollTarget& target);
/// Nothing unless `uid` and `names` are texts; a missing or odd `online` is false.
std::optional<TrollTarget> readTarget(std::string_view json);

}  // namespace pomvale::protocol::troll
