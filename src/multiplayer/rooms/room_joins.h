#pragma once

#include "net/room_connection.h"
#include "platform/display/node.h"

namespace pomvale::protocol::lobby {
struct Zone;
}

namespace pomvale::multiplayer {

class Multiplayer;
class connecting_mc;

/// The ways from the main menu into a lobby or a private room: the room list, and the joins that start from it.
class RoomJoins {
public:
    explicit RoomJoins(Multiplayer& multiplayer);

    void listMPRooms();
    /// The player closed the room list without a choice.
    void cancelLeave();

    void joinLobby(const protocol::lobby::Zone& zone);
    /// Joins the room of that name instead if there is one, whatever its game type.
    void createPrivateRoom(const std::string& name, std::string_view gametype);
    void joinPrivateRoom(const std::string& name);
    /// Follows an invitation, straight after the login.
    void connectToPrivateRoom(const std::string& name);

    /// Closes the room list for a room of another feature.
    void arriveElsewhere();
    /// Takes away the marks of a pending join, so that the player can choose again.
    void stopWaiting();

private:
    void showConnecting();
    void arrive(net::RoomConnection room);
    void handlePrivateJoin(net::RoomConnection room, const std::string& name);
    void handlePrivateError(const std::string& message);

    Multiplayer& mp_;
    Ref<connecting_mc> cmc_;
    Node& connecting_ov;
};

}  // namespace pomvale::multiplayer
