/*
 * Keeps the player's one room connection for the race screens and ties it to the shell: the hooks
 * set in the constructor start joins or send on the room, and a lost connection or a failed join
 * ends in an alert.
 */
#include "multiplayer/multiplayer.h"

#include "protocol/rooms/friends.h"
#include "shell/game_root.h"

namespace pomvale::multiplayer {

Multiplayer::Multiplayer(shell::GameRoot& root) : Scope(root.scheduler()), root(root) {
    root.features.multiplayer.listMPRooms = [this] { joins.listMPRooms(); };
    root.features.multiplayer.connectToPrivateRoom = [this](const std::string& name) {
        joins.connectToPrivateRoom(name);
    };
    // Reads conn at the time of the call, so the message goes to the room held then.
    root.features.multiplayer.sendOnRoom = [this](protocol::Message message) { conn.send(std::move(message)); };
}

void Multiplayer::hold(net::RoomConnection room) {
    conn = std::move(room);
    // Set after the move, so that the handlers belong to the new connection.
    conn.onDisconnect(*this, [this] { handleDisconnect(); });
    conn.on(*this, protocol::friends::kRequest,
            [this](protocol::Integer, const std::string& name) { root.social.showFriendRequest(name); });
}

void Multiplayer::leaveToMenu() {
    conn.disconnect();
    root.showMenu();
}

void Multiplayer::handleDisconnect() {
    leaveToMenu();
    root.alert("Disconnected from Server");
}

void Multiplayer::handleError(const net::Error& error) {
    joins.stopWaiting();
    // A match that turns the player away has already taken them out of the room whose screen still shows.
    if (root.frame() == shell::Frame::kLobby || root.frame() == shell::Frame::kPrivateRoom) leaveToMenu();
    root.alert(error.message);
}

}  // namespace pomvale::multiplayer
