#pragma once

#include "net/error.h"
#include "net/room_connection.h"
#include "platform/display/node.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::items {

class rareslots_w;

/// Opens the rare slots: joins a room of the service for each opening, which greets with the player's tickets, and
/// leaves it when the window closes, so that nothing late reaches a later window.
class RareSlots {
public:
    explicit RareSlots(shell::GameRoot& root);

    void rs_openW();
    void closeRareSlots();

private:
    void handletSlotServiceJoin(net::RoomConnection room);
    void handleSlotServiceError();
    void handleSlotMessages(const protocol::Message& message);
    void rs_loaded(const std::string& text);
    void setLoading(bool loading);
    void leave();

    shell::GameRoot& root_;
    /// Ends with each connection.
    Scope visit_;
    net::RoomConnection rconn;
    bool greeted_ = false;
    Ref<rareslots_w> rs_w;
};

}  // namespace pomvale::items
