#pragma once

#include <string>

#include "protocol/rooms/lobby.h"

namespace pomvale::multiplayer {

/// What becomes of a line typed into the lobby's chat.
enum class ChatVerdict { kCommand, kDropped, kSwearing, kSent };

/// `sendchatok` is false while the line before still locks the chat.
ChatVerdict judgeChatLine(std::string_view text, int permission, bool sendchatok);

/// A member's line as markup. The text of a member with a role may hold markup of its own.
std::string chatLineOf(const protocol::lobby::LobbyPlayer& sender, std::string_view text);

}  // namespace pomvale::multiplayer
