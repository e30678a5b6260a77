#pragma once

#include "ui/button.h"

namespace pomvale::multiplayer {

/// One room of the room list, centred on its position: a button, and on it the number of players online with its icon.
/// The three are named after `name`. A room with an emblem is a large card, one without a small button.
class RoomEntry : public Node {
public:
    RoomEntry(Place place, const std::string& name, std::string title, Art emblem = {}, std::string buttonName = "");

    /// Until the listing has come.
    void disable();
    /// For a room that the listing does not name: it is empty, and opens for whoever comes first.
    void enable();
    void showCount(int onlineUsers, bool full);

    ui::Button button;

private:
    Picture emblem_;
    Text title_;
    Picture stick_;
    Text txt_;
};

}  // namespace pomvale::multiplayer
