/*
 * Gives the tests of the market games their players, their money and a view into the store. join()
 * funds a new name and opens its account straight in the database, then joins the room as a
 * client; later checks go back to the same database for balances, held stakes and items. Names are
 * remembered apart from the connected players, so the totals still include those who left or were
 * cleared before a restart.
 */
#pragma once

#include <ctime>
#include <deque>

#include "protocol/rooms/market.h"
#include "protocol/rooms/market_bank.h"
#include "protocol/rooms/market_games.h"
#include "server/rooms/trade_cash.h"
#include "server/store/accounts.h"
#include "server/store/bank.h"
#include "server/store/transfers.h"
#include "server/store/vault.h"
#include "server_fixture.h"

namespace pomvale::server::test {

/// Players in one market room, each with a bank account of `kOpening` hundredths of trade cash.
class MarketGamesTest : public ServerTest {
protected:
    // The digit separator sets off the hundredths: 10000 of them are 100 TC.
    static constexpr market::Hundredths kOpening = 100'00;

    struct Player {
        Client client;
        Channel room;

        void send(protocol::Message message) { client.send(room, std::move(message)); }
        Messages take() { return client.take(room); }
    };

    explicit MarketGamesTest(std::string roomId) : roomId_(std::move(roomId)) {}

    void gather(int count, const std::string& prefix) {
        for (int i = 0; i < count; ++i) join(prefix + std::to_string(i));
        forget();
    }
    // Coins, fee, account and opening cash are set up just once for a name. Joining again under it
    // skips that part, so the balance left by earlier rounds stays and no second account is
    // opened. The fee, the account and the deposit share one transaction, so none of them is
    // stored without the others.
    Player& join(const std::string& name) {
        Client client = player(name);
        if (std::ranges::find(names, name) == names.end()) {
            op.setCoins(name, 1000);
            inStore([&](Transaction& tx) {
                const AccountId account = accounts::find(tx, name)->id;
                vault::change(tx, account, {.coins = -protocol::market::bank::kCreationFee},
                              protocol::market::bank::kCreationFeeReason);
                bank::open(tx, account, name, "1234");
                vault::change(tx, account, {.tradeCash = kOpening}, "Deposit");
            });
            names.push_back(name);
        }
        const Channel room = client.join({.roomId = roomId_,
                                          .type = std::string(protocol::market::kRoomType),
                                          .visible = true,
                                          .roomData = {{"clientv", protocol::Integer{2}}}});
        // A deque keeps its elements in place when it grows at the end, so references returned for
        // earlier players stay valid.
        return players.emplace_back(Player{std::move(client), room});
    }
    // Counts from 1 by position in players, so after players.clear() the next to join is member 1
    // again. An id out of range throws.
    Player& member(int id) { return players.at(id - 1); }
    void forget() {
        for (Player& one : players) one.take();
    }

    /// What all the players ever gathered have gained together, in hundredths, and what is still held.
    std::pair<market::Hundredths, market::Hundredths> gainedAndHeld() {
        market::Hundredths gained = 0, held = 0;
        inStore([&](Transaction& tx) {
            for (const std::string& name : names) {
                const AccountId account = accounts::find(tx, name)->id;
                // Measured against the opening cash, so a round that only moves money between
                // players sums to 0 whoever wins.
                gained += vault::tradeCash(tx, account) - kOpening;
                held += transfers::held(tx, account, transfers::Asset::tradeCash());
            }
        });
        return {gained, held};
    }
    std::int64_t itemsOf(const std::string& name, std::string_view item) {
        std::int64_t count = 0;
        inStore([&](Transaction& tx) { count = vault::count(tx, accounts::find(tx, name)->id, item); });
        return count;
    }

    /// Straight on the database, as the operator's commands are, beside the running server.
    void inStore(const std::function<void(Transaction&)>& work) {
        // Stamped with the system's time and not with the clock that the tests advance.
        Transaction tx{database, std::time(nullptr)};
        database.transact([&] { work(tx); });
    }

    Database database{folder.path(), false};
    std::vector<std::string> names;
    std::deque<Player> players;

private:
    std::string roomId_;
};

}  // namespace pomvale::server::test
