#pragma once

#include <string>

#include "catalog/market_map.h"
#include "platform/display/node.h"
#include "protocol/message.h"

namespace pomvale::market {

class RoomView;

/// One machine of the market room (the slot machines, the race table, the auction, the bank, the walking offers, the
/// face-to-face trade): it owns its windows, which lie on the room screen, their state and its share of the room's
/// messages. The screen holds the room, the avatars, the camera and the chat, and passes every machine each message,
/// each frame and each map.
class RoomMachine {
public:
    RoomMachine(const RoomMachine&) = delete;
    RoomMachine& operator=(const RoomMachine&) = delete;
    virtual ~RoomMachine() = default;

    /// Every message of the room comes here; a machine takes its own and lets the rest pass.
    virtual void handle(const protocol::Message& message) = 0;
    /// Once each frame from the first map on, before the avatars move.
    virtual void step() {}
    /// A map was laid out: the machine fits its parts to the room objects it answers for, if the map has them.
    virtual void build(RoomView&) {}
    /// A press on one of its room objects that needs no walk; false keeps the room from being asked.
    virtual bool pressed(const catalog::market::RoomObject&) { return true; }
    /// The room's word of the player's trade cash.
    virtual void updateBalance(double) {}

protected:
    /// `screen` is where the machine's windows lie.
    explicit RoomMachine(Node& screen) : screen_(screen) {}

    /// A place for one of the machine's windows on the room screen, as a window places its children.
    Place at(std::string name, double atX = 0, double atY = 0) { return screen_.at(std::move(name), atX, atY); }

private:
    Node& screen_;
};

}  // namespace pomvale::market
