#pragma once

#include "net/room_connection.h"
#include "platform/display/node.h"

namespace pomvale::run {
class RunScreen;
}
namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::troll {

class trolled_disp;

/// The side of the player who is trolled. A call through the core room joins the troller's troll room; from its
/// welcome on, the run on the screen streams its log there, takes the box that is dropped into it and reports what the
/// box did. A kill shows who did it, with a chat, before the run's results. Leaving the run screen ends it all.
class TrollVictim {
public:
    explicit TrollVictim(shell::GameRoot& root);

    void trollConnectTo(const std::string& trollerUid);
    /// Leaves the troll room and stops the log.
    void cutTroll();

    /// Somebody is trolling the player, or about to.
    bool trolled() const { return !trolledBy.empty(); }

private:
    void handleTrollVictimJoin(net::RoomConnection room);
    void trollVictimMessage(const protocol::Message& message);
    void trollVictimDisconnect();
    /// Lets the run on the screen be watched, if it may be.
    void welcome();
    void flush_log();
    void showTrolled(const std::string& name, const std::string& outfitJson);
    void closeTrolledDisp();

    shell::GameRoot& root_;
    Scope scope_;
    /// What belongs to one troll. It starts afresh with each.
    Scope troll_;
    net::RoomConnection trollconn;
    std::string trolledBy;
    std::string trollername;
    /// The room owned up to a kill, and its display is on its way or showing.
    bool verdictHeld_ = false;
    Timer mp_log_flush_to;
    Ref<run::RunScreen> run_;
    Ref<trolled_disp> trolledby_disp;
};

}  // namespace pomvale::troll
