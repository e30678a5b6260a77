#pragma once

#include "catalog/outfit.h"
#include "net/error.h"
#include "net/room_connection.h"
#include "platform/display/node.h"
#include "troll/target/troll_window.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::troll {

class trollcanvas_w;
class trollresult_window;

/// The troller's side: picks a victim, sets the troll up through the victim's core room and the troll room, watches
/// the run in the troll view, and ends with the result and, after a kill, the chat. One troll at a time; a new one
/// drops whatever is left of the last.
class Troller {
public:
    explicit Troller(shell::GameRoot& root);

    void openTrollW();
    void startTrollFor(const Victim& victim);
    /// Leaves the troll room and forgets the victim.
    void stopTroll();

    /// True from the pick until the troll has ended.
    bool trolling() const { return !troll_victim.empty(); }

private:
    void handleTrollJoin(net::RoomConnection room);
    void handleTrollError(const net::Error& error);
    void trollMessage(const protocol::Message& message);
    void trollDisconnect();
    void connectedWithVictim(const catalog::Outfit& outfit, const std::string& background);
    void openTrollCanvas(const catalog::Outfit& outfit, const std::string& background);
    void closeTrollCanvas(bool disconnect = true);
    void victimTimeout();
    void showTrollResultW(bool success);
    void closeTrollResultW();
    void closeTrollW();

    shell::GameRoot& root_;
    /// What belongs to one troll: the room's listeners and the timers. It starts afresh with each troll.
    Scope troll_;
    net::RoomConnection trollconn;

    std::string troll_victim;
    std::string troll_victim_name;
    catalog::Outfit troll_victim_outfit;
    /// The troll room reported a kill.
    bool trollover = false;
    /// The troll room reported a miss, and the result is on its way.
    bool failed_ = false;
    /// The victim left after the kill, before the result window opened.
    bool victimLeft_ = false;
    Timer log_timeout_to;

    Ref<troll_window> troll_w;
    Ref<trollcanvas_w> trollcanvas;
    Ref<trollresult_window> trollresult_w;
};

}  // namespace pomvale::troll
