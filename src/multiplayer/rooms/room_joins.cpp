/*
 * Starts the joins into lobbies and private rooms, and tidies the stage when the answer comes.
 * `connecting_ov` covers the stage during a private join, and `cmc_` refers to the room list while
 * that is open. A join that succeeds goes through `arrive()`, which hands the connection to
 * `Multiplayer` and takes both away before the new screen is shown.
 */
#include "multiplayer/rooms/room_joins.h"

#include "multiplayer/lobby/lobby_screen.h"
#include "multiplayer/multiplayer.h"
#include "multiplayer/private_room/private_room_screen.h"
#include "multiplayer/rooms/connecting_overlay.h"
#include "multiplayer/rooms/room_list.h"
#include "protocol/permission.h"
#include "protocol/rooms/game_type.h"
#include "shell/game_root.h"
#include "shell/menu/main_menu.h"
#include "shell/multiplayer_ban.h"

namespace pomvale::multiplayer {
namespace {

// Used for creating and for joining, so that the same name leads to the same room.
std::string privateRoomId(const std::string& name) {
    return std::string(protocol::private_room::kRoomIdPrefix) + name;
}

}  // namespace

// The overlay is added through `mp_`, which therefore has to be declared first. It is created
// once, and later only shown and hidden.
RoomJoins::RoomJoins(Multiplayer& multiplayer)
    : mp_(multiplayer), connecting_ov(mp_.root.add<ConnectingOverlay>("connecting_ov", {})) {}

void RoomJoins::listMPRooms() {
    // An open list is kept, so a second call does not stack another window.
    if (!cmc_) cmc_ = mp_.root.open<connecting_mc>("cmc", *this);
}

void RoomJoins::cancelLeave() {
    if (auto* menu = mp_.root.screen<shell::MainMenu>()) menu->cancelLeave();
    cmc_.remove();
}

// Leaves the overlay alone, as the room list shows its own spinner. The callback holds `zone` by
// reference, so the zone must outlive the wait for the answer.
void RoomJoins::joinLobby(const protocol::lobby::Zone& zone) {
    mp_.root.client.rooms.createJoinRoom(
        mp_,
        {.id = zone.roomId(),
         .type = protocol::lobby::kRoomType,
         .visible = true,
         .roomData = {{"lobbyv", std::string("lobby_").append(protocol::lobby::mpv)}},
         .joinData = {{"namehash", ""}, {"name", mp_.root.account.fbname}}},
        [this, &zone](net::RoomConnection room) {
            arrive(std::move(room));
            mp_.root.show<LobbyScreen>(shell::Frame::kLobby, mp_, zone);
        },
        [this](const net::Error& error) { mp_.handleError(error); });
}

void RoomJoins::createPrivateRoom(const std::string& name, std::string_view gametype) {
    showConnecting();
    mp_.root.client.rooms.createJoinRoom(
        mp_,
        {.id = privateRoomId(name),
         .type = protocol::private_room::kRoomType,
         .roomData = {{"maxplayers", protocol::Number{protocol::kMaxRacers}},
                      {std::string(protocol::private_room::kGameTypeKey), std::string(gametype)}},
         .joinData = {{"myname", mp_.root.account.fbname}}},
        [this, name](net::RoomConnection room) { handlePrivateJoin(std::move(room), name); },
        [this](const net::Error& error) { mp_.handleError(error); });
}

void RoomJoins::joinPrivateRoom(const std::string& name) {
    showConnecting();
    mp_.root.client.rooms.joinRoom(
        mp_, privateRoomId(name), {},
        [this, name](net::RoomConnection room) { handlePrivateJoin(std::move(room), name); },
        [this](const net::Error& error) { handlePrivateError(error.message); });
}

// The menu is prepared before the ban is checked, because a refusal takes the same way back as a
// failed join: `handlePrivateError()` calls `cameBack()` on it.
void RoomJoins::connectToPrivateRoom(const std::string& name) {
    if (auto* menu = mp_.root.screen<shell::MainMenu>()) menu->prepareToLeave();
    if (shell::bannedFromMultiplayer(mp_.root))
        return handlePrivateError(std::string(protocol::permission::kBannedText));
    joinPrivateRoom(name);
}

void RoomJoins::arriveElsewhere() {
    connecting_ov.visible = false;
    cmc_.remove();
}

void RoomJoins::stopWaiting() {
    connecting_ov.visible = false;
    // There may be no list, as when an invitation is followed straight after the login.
    if (cmc_) cmc_->unfreeze();
}

void RoomJoins::showConnecting() {
    connecting_ov.visible = true;
    connecting_ov.toFront();
}

void RoomJoins::arrive(net::RoomConnection room) {
    // Done before the callers show their screen, since a private room works on the connection held
    // there.
    mp_.hold(std::move(room));
    connecting_ov.visible = false;
    cmc_.remove();
}

void RoomJoins::handlePrivateJoin(net::RoomConnection room, const std::string& name) {
    arrive(std::move(room));
    mp_.root.show<PrivateRoomScreen>(shell::Frame::kPrivateRoom, mp_, name);
}

void RoomJoins::handlePrivateError(const std::string& message) {
    stopWaiting();
    if (auto* menu = mp_.root.screen<shell::MainMenu>()) menu->cameBack();
    mp_.root.alert(message);
}

}  // namespace pomvale::multiplayer
