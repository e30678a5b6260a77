#pragma once

#include <cstdint>
#include <string>

#include "platform/display/node.h"
#include "protocol/message.h"

namespace pomvale::marketplace {

/// One part of the trading screen (the deals, the chat, what the staff and the server say): it owns its windows,
/// which lie on the screen, their state and its share of the room's messages. The screen keeps the traders present and
/// passes every part each message.
class TradingPart {
public:
    TradingPart(const TradingPart&) = delete;
    TradingPart& operator=(const TradingPart&) = delete;
    virtual ~TradingPart() = default;

    /// The screen shows a newly joined room: the part starts afresh.
    virtual void enter() {}
    /// Every message of the room, after the screen has taken what it tells of the traders present; a part takes its
    /// own and lets the rest pass.
    virtual void handle(const protocol::Message& message) = 0;
    /// The trader of that id has left the room, and is no longer among the screen's traders.
    virtual void traderLeft(std::int64_t) {}
    /// The screen goes.
    virtual void leave() {}

protected:
    /// `screen` is where the part's windows lie.
    explicit TradingPart(Node& screen) : screen_(screen) {}

    /// A place for one of the part's windows on the screen, as a window places its children.
    Place at(std::string name, double atX = 0, double atY = 0) { return screen_.at(std::move(name), atX, atY); }
    /// The screen, whose scope holds the part's timers, listeners and requests, and ends them with it.
    Node& screen() const { return screen_; }

private:
    Node& screen_;
};

}  // namespace pomvale::marketplace
