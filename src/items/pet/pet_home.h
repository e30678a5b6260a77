#pragma once

#include <optional>

#include "net/room_connection.h"
#include "platform/display/node.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::items {

class mypet_w;

/// The way to the dog: the pet button, the pet service's room and the pet window's coming and going. It lives as
/// long as the game, and so remembers when the room was last left.
class PetHome {
public:
    explicit PetHome(shell::GameRoot& root);

    void mypet_click();
    /// Names the new dog in its cage.
    void unpackPet(const std::string& name);
    void renamePet(const std::string& name);
    /// With `toInventory`, the dog has been packed and the player is told where it is.
    void closePetHome(bool toInventory = false);
    std::string roomId() const { return pconn.roomId(); }
    /// On the pet room; a closed room sends nothing.
    void send(const protocol::Message& message) const { pconn.send(message); }

    /// When the player last closed the window, in seconds of the game's clock; it is not stored.
    std::optional<std::int64_t> pet_lastactive;
    std::int64_t nowInSeconds() const;

    Ref<mypet_w> pet_w;
    std::string petName;

private:
    void openPetHome();
    void handlePetMessages(const protocol::Message& message);
    void handlePetDisconnect();
    void openPetRoom();
    void showWaiting(bool waiting);

    shell::GameRoot& root_;
    Scope scope_;
    /// Ends with each room, so that nothing of an old one reaches a new window.
    Scope room_;
    net::RoomConnection pconn;
};

}  // namespace pomvale::items
