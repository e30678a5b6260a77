#pragma once

#include <cstdint>
#include <string_view>

/// The roles that a player's record keeps under `mp_permissions`, and that rooms tell of their members. Anything below
/// 0 bars a player from multiplayer. Only the backend sets a role. Apart from it, a game bars its player from
/// multiplayer for the rest of its run after a ban in a room (`GameRoot::multiplayerBanned`).
namespace pomvale::protocol::permission {

inline constexpr int kBanned = -1;
inline constexpr int kNormal = 0;
inline constexpr int kAdmin = 1;
inline constexpr int kModerator = 2;
inline constexpr int kHelper = 3;
inline constexpr int kVip = 11;

/// Staff may give chat commands, and kick and ban.
constexpr bool isStaff(std::int64_t permission) {
    return permission == kAdmin || permission == kModerator;
}

inline constexpr std::string_view kBannedText = "You are banned from multiplayer!";

}  // namespace pomvale::protocol::permission
