#pragma once

#include <chrono>

#include "protocol/shape.h"

/// A hidden room where up to four players who know its name meet before a race. The room only relays: the members
/// introduce themselves to each other, turn a fifth away, and each counts down on its own.
namespace pomvale::protocol::private_room {

inline constexpr std::string_view kRoomType = "privroom";
/// Followed by the name that the players chose.
inline constexpr std::string_view kRoomIdPrefix = "gameroom_private_";
inline constexpr std::string_view kGameTypeKey = "gametype";

/// From this long into the countdown, a newcomer undoes it.
inline constexpr std::chrono::seconds kNewcomerUndoesAfter{1};
/// From this long into the countdown, the racers are settled: whoever leaves is taken to be on the way to the match.
inline constexpr std::chrono::seconds kRacersSettledAfter{2};

/// What a member tells the others about itself. The room overwrites user id, name and permission with the true ones.
struct PlayerData {
    Text fb_uid, fb_name, fb_pic, skin;
    Integer level = 0, mp_permissions = 0, a_num = 0;
    Flag wannaPlay = false;
    Text outfit_en;  ///< JSON
    Integer coins = 0;

    bool operator==(const PlayerData&) const = default;
};

// From the game, to everybody.
inline constexpr Shape<> kSendJoinData{"pubmsg", "PR_joinData"};  ///< followed by the player data
inline constexpr Shape<> kSendWannaPlay{"pubmsg", "PR_wannaplay"};
inline constexpr Shape<Text> kSendChat{"pubmsg", "chatMSG"};

// To one member: sent with the target's id, received with the sender's.
inline constexpr Shape<Integer> kUserData{"privmsg", "PR_usrDTA", 1};  ///< followed by the player data
inline constexpr Shape<Integer> kFull{"privmsg", "PR_full", 1};

// From the room. The leading Integer is the id of the member in question.
inline constexpr Shape<Integer, Text> kJoinSuccess{"privmsg", "joinSuccess", 1};  ///< own id, game type
inline constexpr Shape<Integer> kUserLeft{"pubmsg", "UserLeft", 1};
inline constexpr Shape<Integer> kJoinData{"pubmsg", "PR_joinData", 1};  ///< followed by the player data
inline constexpr Shape<Integer> kWannaPlay{"pubmsg", "PR_wannaplay", 1};
inline constexpr Shape<Integer, Text> kChat{"pubmsg", "chatMSG", 1};

// Relayed from staff only, who send them without the leading id.
inline constexpr Shape<Integer, Text> kKick{"pubmsg", "kick", 1};  ///< a name, as in the next two
inline constexpr Shape<Integer, Text> kBan{"pubmsg", "got_ban", 1};
inline constexpr Shape<Integer, Text> kBanFromMultiplayer{"pubmsg", "got_ban_mp", 1};
inline constexpr Shape<Integer, Text> kAdminMessage{"pubmsg", "admin_msg", 1};
inline constexpr Shape<Integer, Integer> kEnableProps{"pubmsg", "cfg_enprop", 1};
inline constexpr Shape<Integer, Integer> kHitProps{"pubmsg", "cfg_hitprop", 1};

Message withPlayerData(Message head, const PlayerData& data);
/// The player data that a message ends with.
std::optional<PlayerData> playerDataIn(const Message& message);

}  // namespace pomvale::protocol::private_room
