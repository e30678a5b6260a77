#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// How the rooms' chats treat what players type and how they show it.
namespace pomvale::shell {

/// Who wrote a chat line, as far as its look goes.
struct ChatSender {
    std::string_view name;
    std::string_view skin;
    /// The `mp_permissions` of the sender's record.
    std::int64_t role = 0;
};

/// What becomes of a line typed into a chat.
enum class ChatVerdict { kCommand, kDropped, kSwearing, kSent };

/// `sendchatok` is false while the line before still locks the chat.
ChatVerdict judgeChatLine(std::string_view text, int permission, bool sendchatok);

/// A member's line as markup. The text of a member with a role may hold markup of its own.
std::string chatLineOf(const ChatSender& sender, std::string_view text);

}  // namespace pomvale::shell
