/*
 * Takes the player from the pet button to the pet window and back. A click checks the wallet and
 * joins a room, and from then on the messages of that room drive the window: the welcome creates
 * it, stats fill it, and other messages free the dog, refresh the wallet or close the visit. Stats
 * that arrive while there is no window are dropped.
 */
#include "items/pet/pet_home.h"

#include <cmath>

#include "items/pet/pet_window.h"
#include "net/rooms.h"
#include "protocol/rooms/pet.h"
#include "shell/game_root.h"
#include "shell/menu/main_menu.h"

namespace pomvale::items {

using namespace protocol::pet;

PetHome::PetHome(shell::GameRoot& root) : root_(root), scope_(root.scheduler()), room_(root.scheduler()) {
    root.features.items.openPet = [this] { mypet_click(); };
}

std::int64_t PetHome::nowInSeconds() const {
    return std::llround(static_cast<double>(root_.scheduler().unixTime().count()) / 1000);
}

void PetHome::mypet_click() {
    if (root_.account.isGuest() || !(root_.wallet.hasItem(kFreeDog) || root_.wallet.hasItem(kCagedDog))) {
        return root_.alert("You have no pet. You can get one in the marketplace or shop.");
    }
    openPetHome();
}

void PetHome::showWaiting(bool waiting) {
    auto* menu = root_.screen<shell::MainMenu>();
    if (!menu) return;
    menu->mypet_btn.setEnabled(!waiting);
    menu->mypet_loadgr.visible = waiting;
}

void PetHome::openPetHome() {
    // The button stays disabled while the window is open, so a second click cannot join another
    // room. Each way out has to enable it again: the failed join, the disconnect and closePetHome.
    showWaiting(true);
    room_.restart();
    root_.client.rooms.createJoinRoom(
        room_, {.type = kRoomType},
        [this](net::RoomConnection room) {
            pconn = std::move(room);
            pconn.onMessage(room_, [this](const protocol::Message& message) { handlePetMessages(message); });
            pconn.onDisconnect(room_, [this] { handlePetDisconnect(); });
        },
        [this](const net::Error&) {
            root_.alert("Could not open door to the petroom");
            showWaiting(false);
        });
}

void PetHome::handlePetMessages(const protocol::Message& message) {
    kWelcome.match(message, [this] { openPetRoom(); });
    kStats.match(message, [this](const std::string& stats) {
        if (!pet_w) return;
        const Needs needs = needsOf(stats);
        pet_w->updatePet(needs.name, needs.ageSeconds, needs.mood, needs.hunger, needs.absenceSeconds);
        pet_w->updateRoom(needs.waterSeconds, 0);
    });
    kBorn.match(message, [this] {
        if (pet_w) pet_w->free();
        root_.wallet.refresh();
    });
    kNotNew.match(message, [this] {
        if (pet_w) pet_w->notNew();
    });
    kUpdateVault.match(message, [this] { root_.wallet.refresh(); });
    kFreeError.match(message, [this] {
        root_.alert("Error - please retry");
        closePetHome(false);
    });
    kDisconnect.match(message, [this] { pconn.disconnect(); });
}

void PetHome::handlePetDisconnect() {
    root_.alert("kicked from petroom");
    showWaiting(false);
}

void PetHome::openPetRoom() {
    // A window left from an earlier welcome goes first, so that there is one at most.
    pet_w.remove();
    pet_w = root_.add<mypet_w>("pet_w", {}, root_, *this);
}

void PetHome::closePetHome(bool toInventory) {
    if (pet_w) {
        // Unloading comes before removal and before the disconnect, so the window's timers are
        // stopped and it sends nothing more while the room closes.
        pet_w->unloadAll();
        pet_w.remove();
    }
    // A packed dog leaves the connection open here; the room's kDisconnect message can still close
    // it.
    if (toInventory) {
        root_.alert("Your pet is in your inventory now!");
    } else {
        pconn.disconnect();
    }
    showWaiting(false);
}

void PetHome::unpackPet(const std::string& name) {
    petName = name;
    send(kGiveBirth(name));
}

void PetHome::renamePet(const std::string& name) {
    petName = name;
    send(kRename(name));
}

}  // namespace pomvale::items
