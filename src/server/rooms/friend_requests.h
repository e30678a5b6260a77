#pragma once

#include "server/rooms/member.h"

namespace pomvale::server {

/// Acts on the message if it sends or accepts a friend request, and tells whether it did.
bool handleFriendRequest(Member& sender, const protocol::Message& message);
/// The same for accepting only, which needs no room in common with the other player.
bool handleFriendAcceptance(Member& sender, const protocol::Message& message);

}  // namespace pomvale::server
