#pragma once

#include <array>
#include <span>

#include "protocol/shape.h"

/// The lobby zones, where players chat and are matched into races.
namespace pomvale::protocol::lobby {

inline constexpr std::string_view kRoomType = "lobby";
/// Ends the id of every listed room, so that games of different versions never meet.
inline constexpr std::string_view mpv = "?";
inline constexpr std::size_t kCapacity = 30;

inline constexpr std::string_view kAlreadyInLobby = "You are already in the lobby!";

/// Markup in the chat is for those with a role.
constexpr bool mayWrite(Integer permission, std::string_view text) {
    return permission != 0 || text.find('<') == text.npos;
}

enum class Gate { None, Vip, Pro };

struct Zone {
    std::string_view key;
    std::string_view title;
    Gate gate = Gate::None;

    std::string roomId() const { return std::string(key).append("_").append(mpv); }
    /// Why a player may not enter; empty if they may.
    std::string_view refusal(int permission, bool isPro) const;
};

inline constexpr std::string_view kProAchievement = "pro";
inline constexpr std::array<Zone, 6> kZones{{
    {"lobby", "Pomvalerz"},
    {"lobby_jff", "Just for fun"},
    {"lobby_vip", "VIP Zone", Gate::Vip},
    {"lobby_pro", "Pro Zone", Gate::Pro},
    {"lobby_bros", "Bros Zone"},
    {"lobby_srs", "Serious Running"},
}};

/// Null if no zone has a room of that id.
const Zone* zoneOfRoom(std::string_view roomId);

/// A member of a lobby, as the room announces it.
struct LobbyPlayer {
    Integer mp_id = 0;
    Text fb_uid, fb_name, skin;
    Integer highscore = 0, rounds = 0, mp_won = 0, mp_lost = 0, level = 0, xp = 0;
    Integer mp_permissions = 0, a_num = 0, prestige = 0;
    /// Searches a match.
    bool wannaPlay = false;

    bool operator==(const LobbyPlayer&) const = default;
};

struct GroupMember {
    Integer id = 0;
    bool ready = false;

    bool operator==(const GroupMember&) const = default;
};

/// Up to four searchers of one game type, who race once all are ready.
struct Group {
    Text id, gameType;
    std::vector<GroupMember> members;
};

// From the game.
inline constexpr Shape<Text> kSendChat{"pubmsg", "chatMSG"};
inline constexpr Shape<Flag, Text> kSearch{"pubmsg", "wannaPlay"};  ///< true, the game type
inline constexpr Shape<Flag> kStopSearch{"pubmsg", "wannaPlay"};    ///< false
inline constexpr Shape<> kReady{"sysmsg", "readyCLG"};
inline constexpr Shape<> kLeaveGroup{"sysmsg", "leaveCLG"};
inline constexpr Shape<Text> kAdminCommand{"sysmsg", "adminCMD"};  ///< a chat line without its "/"

// From the room. A leading Integer is a member's id.
inline constexpr Shape<Integer, Text> kJoinSuccess{"privmsg", "joinSuccess", 1};  ///< own id, `memberList`
inline constexpr Shape<Integer> kPlayerLeft{"pubmsg", "PlayerLeft", 1};
inline constexpr Shape<Integer, Text> kChat{"pubmsg", "chatMSG", 1};
inline constexpr Shape<Integer, Flag> kWannaPlay{"pubmsg", "wannaPlay", 1};
inline constexpr Shape<Integer> kPlayerJoinedGroup{"privmsg", "playerJoinedGroup"};
inline constexpr Shape<Integer> kPlayerLeftGroup{"privmsg", "playerLeftGroup"};
inline constexpr Shape<Integer> kPlayerReady{"privmsg", "playerReady", 1};
inline constexpr Shape<Integer> kTickGroup{"privmsg", "tickGroup"};  ///< seconds until the start
/// The suffix of the match's id, the game type, and the racers' user ids and names, each joined by ";".
inline constexpr Shape<Text, Text, Text, Text> kJoinGame{"privmsg", "joinGame"};
inline constexpr Shape<Text> kAlert{"sysmsg", "alert"};
inline constexpr Shape<Text> kWrite{"sysmsg", "write"};  ///< markup for the chat

// What carries a record or a list. A reader gives nothing unless the whole of it is well formed.
Text memberList(std::span<const LobbyPlayer> members);
std::optional<std::vector<LobbyPlayer>> readMemberList(std::string_view list);
Message playerJoined(const LobbyPlayer& player);
std::optional<LobbyPlayer> readPlayerJoined(const Message& message);
Message joinGroup(const Group& group);
std::optional<Group> readJoinGroup(const Message& message);

}  // namespace pomvale::protocol::lobby
