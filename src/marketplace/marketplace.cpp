/*
 * Connects the shell to the trading rooms and holds the one room connection. Both joins note the
 * sector and the kind of room, then share one path that stores the connection, hooks up its
 * listeners and shows the trading screen. Leaving and losing the connection end in the main menu,
 * a suspension in its own end screen.
 */
#include "marketplace/marketplace.h"

#include "marketplace/trading_screen.h"
#include "protocol/rooms/friends.h"
#include "protocol/rooms/marketplace.h"
#include "shell/game_root.h"

namespace pomvale::marketplace {

namespace wire = protocol::marketplace;

Marketplace::Marketplace(shell::GameRoot& root) : Scope(root.scheduler()), root(root) {
    root.features.marketplace.joinMarketPlace = [this](const std::string& sector, bool plus,
                                                       std::function<void(bool)> done) {
        plus ? joinMarketPlacePlus(sector, std::move(done)) : joinMarketPlace(sector, std::move(done));
    };
    // The lambda reaches for conn when it is called, so it uses the connection of the latest join
    // without being set again.
    root.features.marketplace.sendOnRoom = [this](protocol::Message message) { conn.send(std::move(message)); };
}

// The sector and the flag must be set before join, which builds the room id from them.
void Marketplace::joinMarketPlace(const std::string& sector, std::function<void(bool joined)> done) {
    currentSector = sector;
    in_plus_mp = false;
    join(std::move(done));
}

void Marketplace::joinMarketPlacePlus(const std::string& sector, std::function<void(bool joined)> done) {
    // The check comes before any change, so a refused call leaves the sector and the flag of the
    // last join in place.
    if (!root.wallet.hasItem(wire::kTradingPass)) return;
    currentSector = sector;
    in_plus_mp = true;
    join(std::move(done));
}

void Marketplace::join(std::function<void(bool joined)> done) {
    root.client.rooms.createJoinRoom(
        *this,
        {.id = wire::roomId(currentSector, in_plus_mp),
         .type = wire::kRoomType,
         .visible = true,
         .roomData = {{std::string(wire::kRoomVersionKey), wire::roomVersion()}},
         .joinData = {{"namehash", ""}, {"name", root.account.fbname}}},
        [this, done](net::RoomConnection room) {
            // Stored before the listeners are added, because they belong to the member and `room`
            // has been moved from.
            conn = std::move(room);
            conn.onDisconnect(*this, [this] { handleDisconnect(); });
            conn.on(*this, protocol::friends::kRequest,
                    [this](protocol::Integer, const std::string& name) { root.social.showFriendRequest(name); });
            // The caller hears of the success before the trading screen replaces the current one.
            if (done) done(true);
            root.show<TradingScreen>(shell::Frame::kTrading, *this);
        },
        [this, done](const net::Error& error) {
            root.alert(error.message);
            if (done) done(false);
        });
}

void Marketplace::leaveMarket() {
    // A close asked for here raises no disconnect notice. The screen goes with its windows, timers and listeners.
    conn.disconnect();
    root.showMenu();
}

// Does not go through leaveMarket, since the end screen takes the place of the menu.
void Marketplace::suspend() {
    conn.disconnect();
    root.showEnd(shell::Frame::kSuspended);
}

// The menu is shown first and the notice after it.
void Marketplace::handleDisconnect() {
    leaveMarket();
    root.alert("Disconnected from Server");
}

}  // namespace pomvale::marketplace
