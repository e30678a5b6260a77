#pragma once

#include <algorithm>
#include <string_view>

#include "protocol/rooms/game_type.h"
#include "server/runtime/clock.h"

namespace pomvale::server {

/// Stops the chat lines of one member that no game would send: a flood, an endless line, or a line break that would
/// make the rest look like another's line.
class ChatGate {
public:
    bool passes(std::string_view text, Millis now) {
        const bool oneLine = std::ranges::none_of(text, [](unsigned char letter) { return letter < ' '; });
        if (!oneLine || text.size() > protocol::kMaxChatBytes || now < opensAt_) return false;
        opensAt_ = now + kLeastGap;
        return true;
    }

private:
    /// Far below the games' own throttles, so that a slow network costs no honest line.
    static constexpr Millis kLeastGap{200};

    Millis opensAt_{0};
};

}  // namespace pomvale::server
