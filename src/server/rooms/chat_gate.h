#pragma once

#include <algorithm>
#include <string_view>

#include "protocol/rooms/game_type.h"
#include "server/runtime/clock.h"

namespace pomvale::server {

/// False for what no chat field can hold: an endless line, or a line break that would make the rest look like another
/// player's line.
inline bool isChatLine(std::string_view text) {
    return text.size() <= protocol::kMaxChatBytes &&
           std::ranges::none_of(text, [](unsigned char letter) { return letter < ' '; });
}

/// For the chats that the game throttles: lets one member's lines through, but not a flood of them.
class ChatGate {
public:
    bool passes(std::string_view text, Millis now) {
        if (!isChatLine(text) || now < opensAt_) return false;
        opensAt_ = now + kLeastGap;
        return true;
    }

private:
    /// Far below the games' own throttles, so that a slow network costs no honest line.
    static constexpr Millis kLeastGap{200};

    Millis opensAt_{0};
};

}  // namespace pomvale::server
