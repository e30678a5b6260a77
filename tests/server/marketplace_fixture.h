#pragma once

#include <deque>
#include <nlohmann/json.hpp>

#include "protocol/rooms/marketplace.h"
#include "server/server_fixture.h"
#include "server/store/database.h"
#include "server/store/transaction.h"

namespace pomvale::server::test {

inline protocol::JoinRoom marketplaceJoin(const std::string& sector = "a", bool plus = false) {
    return {.roomId = protocol::marketplace::roomId(sector, plus),
            .type = std::string(protocol::marketplace::kRoomType),
            .visible = true,
            .roomData = {{"lobbyv", protocol::marketplace::roomVersion()}},
            .joinData = {{"namehash", protocol::Text()}, {"name", protocol::Text("whoever")}}};
}

/// Traders in a marketplace, each with a raw client.
class MarketplaceTest : public ServerTest {
protected:
    struct Trader {
        Client client;
        Channel room = 0;
        protocol::Integer id = 0;
        /// Killed: the connection ended without a word.
        bool gone = false;

        void send(protocol::Message message) { client.send(room, std::move(message)); }
        Messages take() { return client.take(room); }
    };

    Trader& enter(const std::string& name, const std::string& sector = "a", bool plus = false) {
        Client client = player(name);
        const Channel room = client.join(marketplaceJoin(sector, plus));
        const protocol::Message greeting = client.take(room).at(0);
        const protocol::Integer id = std::get<0>(*protocol::marketplace::kJoinSuccess.read(greeting));
        return traders.emplace_back(Trader{std::move(client), room, id});
    }
    /// Every trader leaves, and the room has seen it by the time this returns.
    void leaveAll() {
        for (Trader& trader : traders) {
            if (!trader.gone) trader.client.leave(trader.room);
        }
        traders.clear();
    }
    /// The trader's game vanishes, as a killed one does.
    static void kill(Trader& trader) {
        trader.client.socket.stream.close();
        trader.gone = true;
    }
    void forget() {
        for (Trader& trader : traders) {
            if (!trader.gone) trader.take();
        }
    }
    nlohmann::json items(const std::string& name) { return op.dump(name)["items"]; }
    std::int64_t coins(const std::string& name) { return op.dump(name)["coins"].get<std::int64_t>(); }
    /// The coins of the ledger, which must add up to the balance.
    std::int64_t ledgerCoins(const std::string& name) {
        const nlohmann::json dump = op.dump(name);
        std::int64_t sum = 0;
        for (const nlohmann::json& row : dump["ledger"]) sum += row["coins"].get<std::int64_t>();
        EXPECT_EQ(sum, dump["coins"].get<std::int64_t>()) << name;
        return sum;
    }

    /// The seller posts its item, the buyer picks it.
    void engage(Trader& seller, Trader& buyer, const std::string& item) {
        namespace mp = protocol::marketplace;
        seller.send(mp::kPostOffer(item));
        buyer.send(mp::kWannaTrade(seller.id));
        forget();
    }

    /// Works on the store as the server would at the start of its clock.
    void inStore(const std::function<void(Transaction&)>& work) {
        Transaction tx{database, options.manualClockStart.count()};
        database.transact([&] { work(tx); });
    }

    Database database{folder.path(), false};
    std::deque<Trader> traders;
};

}  // namespace pomvale::server::test
