#pragma once

#include "protocol/shape.h"

/// Friend requests. They travel on whatever shared room the player is in.
namespace pomvale::protocol::friends {

inline constexpr Shape<Text> kSendRequest{"sendfriendrq"};  ///< the other player's name
inline constexpr Shape<Text> kAccept{"acceptfriend"};       ///< the requester's user id
/// To the player who is asked, when both are in the room: the requester's member id and name.
inline constexpr Shape<Integer, Text> kRequest{"privmsg", "frq", 1};

}  // namespace pomvale::protocol::friends
