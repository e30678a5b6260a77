#pragma once

#include "protocol/shape.h"

/// The core room: every logged-in player holds one of their own for as long as the game runs.
namespace pomvale::protocol::core {

inline constexpr std::string_view kRoomType = "Pomvaleremake";
/// The room's id is this prefix and its owner's name.
inline constexpr std::string_view kRoomIdPrefix = "Game_";
/// The most that one "addcoins" may add.
inline constexpr Integer kMaxCoinsAdded = 1'000'000;

// To the room.
inline constexpr Shape<Integer, Text> kAddCoins{"addcoins"};  ///< amount, reason
inline constexpr Shape<> kGetMyInviteCode{"getmyinvitecode"};
inline constexpr Shape<Text> kUseInviteCode{"useinvitecode"};  ///< another player's code
inline constexpr Shape<Text> kGetPlayerInfo{"getpinfo"};       ///< user id
inline constexpr Shape<Text> kGettingTroll{"gettingtroll"};    ///< the visitor's name; all that a visitor may send
/// A spin of the super slots for a bet, which the server holds. Its verdict goes as "SS fail" or "SS win".
inline constexpr Shape<Integer> kSuperSlotsSpin{"ssspin"};
/// Asks for a ticket: the seed of a run that pays, which the server draws.
inline constexpr Shape<> kGetRunTicket{"getrunticket"};
/// The proof of the run played from a ticket (`sim::Proof::text`). Sent before the "addcoins" of each of its rounds,
/// which pays what the proof's last finished round earned, at most.
inline constexpr Shape<Integer, Text> kRunProof{"runproof"};  ///< ticket, proof

// From the room.
inline constexpr Shape<Text> kVersion{"ver"};             ///< the current version of the game
inline constexpr Shape<Text> kFriendList{"friend_list"};  ///< record keys joined by ";"
inline constexpr Shape<Flag> kCoinsAdded{"coinadds"};
inline constexpr Shape<Text> kHereCode{"herecode"};  ///< the player's own invite code
/// Outfit text (`{hat:"fez", ...}`: JSON but for its bare keys), name, level, item ids joined by ";".
inline constexpr Shape<Text, Text, Text, Text> kSetPlayerInfo{"setpinfo"};
inline constexpr Shape<Text, Text> kTrolled{"trolled"};        ///< the troller's name and user id
inline constexpr Shape<Text, Text> kUpdateSend{"updatesend"};  ///< the two lines of the update notice
inline constexpr Shape<Text> kAlert{"alert"};
/// The spin's ticket: the seed whose draw the reels stop on (catalog/super_slots.h).
inline constexpr Shape<Integer> kSuperSlotsTicket{"ssticket"};
/// The spin is refused, with the text to show.
inline constexpr Shape<Text> kSuperSlotsRefused{"ssrefused"};
inline constexpr Shape<Integer, Text> kRunTicket{"runticket"};  ///< ticket, seed in decimal

}  // namespace pomvale::protocol::core
