/*
 * Joins a market room, keeps its connection and hands the player over to the room screen. The
 * constructor puts the join and the send into the root's features, through which the shell reaches
 * them. A successful join stores the connection and then opens the screen; leaving and a lost
 * connection share one way out, to the menu.
 */
#include "market/market.h"

#include "market/market_screen.h"
#include "protocol/rooms/market.h"
#include "shell/game_root.h"

namespace pomvale::market {

namespace wire = protocol::market;

Market::Market(shell::GameRoot& root) : Scope(root.scheduler()), root(root) {
    root.features.market.joinMarketRoom = [this](const std::string& id, std::function<void(bool)> done) {
        joinMarketRoom(id, std::move(done));
    };
    root.features.market.sendOnRoom = [this](protocol::Message message) { mrconn.send(std::move(message)); };
}

void Market::joinMarketRoom(const std::string& roomId, std::function<void(bool joined)> done) {
    // Set before the request, because the screen builds its map with it.
    currentSector = std::string(wire::sectorOf(roomId));
    root.client.rooms.createJoinRoom(
        *this,
        {.id = roomId,
         .type = wire::kRoomType,
         .visible = true,
         .roomData = {{std::string(wire::kClientVersionKey), wire::kClientVersion}},
         .joinData = {{"namehash", ""}, {"name", root.account.fbname}}},
        [this, done](net::RoomConnection room) {
            // The connection must be in its member before the screen is shown: the screen's
            // constructor starts listening on it.
            mrconn = std::move(room);
            mrconn.onDisconnect(*this, [this] { handleMarketDisconnect(); });
            if (done) done(true);
            root.show<MarketScreen>(shell::Frame::kMarket, *this);
        },
        [this, done](const net::Error& error) {
            root.alert(error.message);
            if (done) done(false);
        });
}

void Market::leaveRoom() {
    mrconn.disconnect();
    // The screen goes with everything it started: its windows, timers and listeners.
    root.showMenu();
}

void Market::handleMarketDisconnect() {
    root.alert("test1");
    leaveRoom();
}

}  // namespace pomvale::market
