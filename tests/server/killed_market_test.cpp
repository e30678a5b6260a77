// pomvale-server killed outright in the middle of the market's exchanges of value: a face-to-face trade, a race, a bid
// and a deposit. Whatever had reached the disk stands whole, nothing is made, lost or paid twice, and no hold outlives
// its deal. Each check reads the database as the kill left it, and again after the next start has tidied up.

#include <csignal>
#include <ctime>
#include <deque>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "catalog/market_auction.h"
#include "catalog/market_map.h"
#include "protocol/rooms/market.h"
#include "protocol/rooms/market_bank.h"
#include "protocol/rooms/market_games.h"
#include "protocol/rooms/market_trade.h"
#include "server/harness/child_process.h"
#include "server/operator.h"
#include "server/rooms/market_room.h"
#include "server/store/accounts.h"
#include "server/store/bank.h"
#include "server/store/database.h"
#include "server/store/room_states.h"
#include "server/store/transaction.h"
#include "server/store/vault.h"
#include "server_fixture.h"

namespace pomvale::server::test {
namespace {

using namespace protocol::market;
using catalog::market::ObjectType;
using protocol::Integer;
using protocol::Message;
using protocol::Request;
using protocol::Text;
using Json = nlohmann::json;

constexpr std::string_view kPin = "2468";
/// Each player's bank account opens with this many hundredths of trade cash.
constexpr std::int64_t kOpening = 100'00;

/// One player in one market room of the program, with the map it shows.
struct Visitor {
    Visitor(const std::string& url, const std::string& name, const std::string& roomId)
        : client(url), map(*catalog::market::marketMap(listedRoom(roomId)->map)) {
        client.logIn(name);
        room = client.join({.roomId = roomId,
                            .type = std::string(kRoomType),
                            .visible = true,
                            .roomData = {{std::string(kClientVersionKey), kClientVersion}}});
        client.take(room);
    }

    void send(Message message) { client.send(room, std::move(message)); }
    /// Sends without waiting for the server to act on it.
    void post(const Message& message) { client.socket.send(encode(Request{room, message})); }
    Messages take() { return client.take(room); }
    /// Whether the room sends a message of that type within `patience`; what it sent before is dropped.
    bool hears(std::string_view type, std::chrono::seconds patience) {
        const auto end = std::chrono::steady_clock::now() + patience;
        while (std::chrono::steady_clock::now() < end) {
            for (const Message& message : take()) {
                if (message.type == type) return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    void walkTo(Integer x, Integer y) {
        send(kRunTo(x, y));
        send(kDoneRun(x, y));
    }
    void walkTo(ObjectType type, int number) {
        const auto target = catalog::market::walkTarget(*map.object(type, number), map.offsetOf(type));
        walkTo(std::lround(target.x), std::lround(target.y));
    }

    Client client;
    const catalog::market::MarketMap& map;
    Channel room = 0;
};

class KilledMarket : public testing::Test {
protected:
    /// The program on the test's data, listening on a free port, with the market's games at their quick pace.
    void start() {
        server.emplace(kServerProgram, std::vector<std::string>{"--data", folder.path(), "--config", settings,
                                                                "--listen", "127.0.0.1:0"});
        url = server->awaitUrl();
    }
    void kill() {
        server->signal(SIGKILL);
        server->awaitEnd();
        server.reset();
    }
    /// Kills the program, checks the books as the kill left them, and again after a start and a clean stop.
    void killAndCheck(const std::string& when) {
        kill();
        checkKilled(when);
    }
    void checkKilled(const std::string& when) {
        expectBooksBalance(when + ", as killed");
        start();
        server->signal(SIGTERM);
        server->awaitEnd();
        server.reset();
        expectBooksBalance(when + ", after a restart");
    }

    /// Accounts with a bank account each, made while no server runs.
    void makePlayers(std::initializer_list<std::string> names) {
        for (const std::string& name : names) {
            op.setPassword(name, "secret");
            op.setCoins(name, 1000);
        }
        inStore([&](Transaction& tx) {
            for (const std::string& name : names) {
                const AccountId account = accounts::find(tx, name)->id;
                vault::change(tx, account, {.coins = -protocol::market::bank::kCreationFee},
                              protocol::market::bank::kCreationFeeReason);
                bank::open(tx, account, name, std::string(kPin));
                vault::change(tx, account, {.tradeCash = kOpening}, "Deposit");
            }
        });
    }

    void inStore(const std::function<void(Transaction&)>& work) {
        Database database(folder.path(), false);
        Transaction tx{database, std::time(nullptr)};
        database.transact([&] { work(tx); });
    }
    std::int64_t sql(Sql query) { return Database(folder.path(), false).integer(query).value_or(0); }

    /// Every vault adds up to its ledger, and every hold still in force sets aside no more than its owner has.
    void expectBooksBalance(const std::string& when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(sql("SELECT count(*) FROM accounts WHERE coins != "
                      "(SELECT coalesce(sum(coins), 0) FROM ledger WHERE account = accounts.id)"),
                  0);
        EXPECT_EQ(sql("SELECT count(*) FROM (SELECT account, item, sum(count) AS counted FROM ledger WHERE item != '' "
                      "GROUP BY account, item) AS booked WHERE counted != coalesce((SELECT count FROM items WHERE "
                      "items.account = booked.account AND items.item = booked.item), 0)"),
                  0);
        EXPECT_EQ(sql("SELECT count(*) FROM items WHERE count != (SELECT coalesce(sum(count), 0) FROM ledger WHERE "
                      "ledger.account = items.account AND ledger.item = items.item)"),
                  0);
        EXPECT_EQ(sql("SELECT count(*) FROM bank_accounts WHERE balance != "
                      "(SELECT coalesce(sum(trade_cash), 0) FROM ledger WHERE account = bank_accounts.account)"),
                  0);
        EXPECT_EQ(sql("SELECT count(*) FROM bank_accounts WHERE balance < (SELECT coalesce(sum(amount), 0) FROM holds "
                      "WHERE holds.account = bank_accounts.account AND asset = 'tradecash' AND state = 'held')"),
                  0);
    }
    std::int64_t held() { return sql("SELECT coalesce(sum(amount), 0) FROM holds WHERE state = 'held'"); }
    std::int64_t tradeCash() { return sql("SELECT sum(balance) FROM bank_accounts"); }
    std::int64_t count(const std::string& name, const std::string& item) {
        return op.dump(name)["items"].value(item, std::int64_t{0});
    }

    TempFolder folder;
    const std::string settings = [this] {
        const std::filesystem::path file = folder.path() / "quick.toml";
        std::ofstream(file) << "quick_market_games = true\n";
        return file.string();
    }();
    Operator op{Options::forTests(folder.path())};
    std::optional<ChildProcess> server;
    std::string url;
};

/// On the paving of the market square, within reach of each other.
constexpr Integer kStandY = 500, kAnnX = 700, kBobX = 800;

TEST_F(KilledMarket, AFaceToFaceTradeIsWholeOrNotAtAllWhereverTheServerDies) {
    using namespace trade;
    makePlayers({"ann", "bob"});
    constexpr int kFez = 20, kKicks = 30;
    op.give("ann", "fez", kFez);
    op.give("bob", "ninjakick", kKicks);
    // Ann's steps and Bob's, in the order of a trade of two fez for three ninjakicks.
    const std::vector<std::pair<bool, Message>> steps{{true, kRequest(2)},
                                                      {false, kAccept(kBobX, kStandY)},
                                                      {true, kUpdateItems("2:fez")},
                                                      {false, kUpdateItems("3:ninjakick")},
                                                      {true, kLock()},
                                                      {false, kLock()},
                                                      {true, kConsent()},
                                                      {false, kConsent()}};
    // Killed as each step is sent; the last, whose swap is one transaction, also a little later, and once answered.
    struct Kill {
        std::size_t step;
        std::chrono::microseconds after{0};
        bool answered = false;
    };
    std::vector<Kill> kills;
    for (std::size_t step = 0; step < steps.size(); ++step) kills.push_back({step});
    for (const int micros : {300, 1000, 3000, 10000})
        kills.push_back({steps.size() - 1, std::chrono::microseconds(micros)});
    kills.push_back({steps.size() - 1, {}, true});
    int swaps = 0;
    for (const Kill& kill : kills) {
        const std::string when = "killed at step " + std::to_string(kill.step) + " after " +
                                 std::to_string(kill.after.count()) + " us" + (kill.answered ? ", answered" : "");
        SCOPED_TRACE(when);
        const std::int64_t annsFez = count("ann", "fez"), bobsKicks = count("bob", "ninjakick");
        start();
        {
            Visitor ann(url, "ann", "MarketRoom_a"), bob(url, "bob", "MarketRoom_a");
            ann.walkTo(kAnnX, kStandY);
            bob.walkTo(kBobX, kStandY);
            for (std::size_t step = 0; step < kill.step; ++step)
                (steps[step].first ? ann : bob).send(steps[step].second);
            Visitor& last = steps[kill.step].first ? ann : bob;
            kill.answered ? last.send(steps[kill.step].second) : last.post(steps[kill.step].second);
            std::this_thread::sleep_for(kill.after);
            killAndCheck(when);
        }
        EXPECT_EQ(count("ann", "fez") + count("bob", "fez"), kFez);
        EXPECT_EQ(count("ann", "ninjakick") + count("bob", "ninjakick"), kKicks);
        const bool swapped = count("ann", "fez") != annsFez;
        swaps += swapped;
        EXPECT_EQ(count("ann", "fez"), annsFez - (swapped ? 2 : 0));
        EXPECT_EQ(count("bob", "ninjakick"), bobsKicks - (swapped ? 3 : 0));
        if (kill.step + 1 < steps.size()) {
            EXPECT_FALSE(swapped) << "no trade before both consents";
        }
        if (kill.answered) {
            EXPECT_TRUE(swapped) << "a trade that both were told of stands";
        }
        EXPECT_EQ(held(), 0);
    }
    EXPECT_GE(swaps, 1);
}

TEST_F(KilledMarket, ARaceKilledWhileBettingOrRunningPaysItsPotOnce) {
    makePlayers({"ann", "bob", "cat", "dan"});
    const std::array<std::string, kRaceBettors> names{"ann", "bob", "cat", "dan"};
    const std::int64_t before = tradeCash();
    start();
    {
        std::deque<Visitor> bettors;
        for (std::size_t i = 0; i < names.size(); ++i) {
            bettors.emplace_back(url, names[i], "MarketRoom_a");
            bettors.back().send(kPlaceRaceBet(static_cast<Integer>(i % 2), 10));
        }
        // The table counts down once the fourth stake is on the disk.
        ASSERT_TRUE(bettors.back().hears(kRaceCountdown.type, std::chrono::seconds(10)));
        killAndCheck("killed while counting down");
    }
    EXPECT_EQ(held(), 4 * 10'00) << "the stakes stand";
    EXPECT_EQ(tradeCash(), before);

    // The countdown starts again with the room; the server dies as the horses are sent off, a moment after the drawn
    // race was kept.
    start();
    Visitor onlooker(url, "ann", "MarketRoom_a");
    ASSERT_TRUE(onlooker.hears(kRaceRun.type, std::chrono::seconds(market::kQuickGames.race.countdownSeconds + 10)));
    kill();
    const Json kept = Json::parse(Database(folder.path(), false)
                                      .text("SELECT state FROM room_states WHERE room = 'MarketRoom_a'")
                                      .value_or("{}"));
    EXPECT_THAT(kept["race"].value("phase", ""), testing::AnyOf("preparing", "running")) << kept.dump();
    EXPECT_EQ(held(), 4 * 10'00) << "killed before the race was paid";
    checkKilled("killed while running");
    EXPECT_EQ(held(), 0) << "a race that was drawn is paid as drawn";
    EXPECT_EQ(tradeCash(), before) << "the pot is paid out whole, and once";
}

TEST_F(KilledMarket, AnAuctionKilledAmidTheBidsSellsOnceToTheStandingBid) {
    makePlayers({"ann", "bob"});
    // The stand is in the middle of an auction when the server starts, so that nobody waits for the next one.
    inStore([](Transaction& tx) {
        room_states::save(tx, "BiddingRoom_a", R"({"auction": {"auction": 1, "phase": "bidding"}})");
    });
    const std::int64_t before = tradeCash();
    start();
    {
        Visitor ann(url, "ann", "BiddingRoom_a"), bob(url, "bob", "BiddingRoom_a");
        ann.send(kPlaceBid(10));
        bob.send(kPlaceBid(20));
        ann.post(kPlaceBid(30));
        bob.post(kPlaceBid(40));
        killAndCheck("killed amid the bids");
    }
    const std::int64_t standing = held();
    EXPECT_TRUE(standing == 20'00 || standing == 30'00 || standing == 40'00) << standing;
    EXPECT_EQ(sql("SELECT count(*) FROM holds WHERE state = 'held'"), 1) << "only the standing bid is held";

    // Restarted, the auction sells to that bid when its time is up; killed again after the sale, nothing repeats.
    const std::string item(catalog::market::kAuctionItems[0]);
    start();
    Visitor ann(url, "ann", "BiddingRoom_a");
    // The sale is told once it is on the disk, so the server dies after it.
    ASSERT_TRUE(ann.hears(kAuctionSold.type, std::chrono::seconds(30)));
    killAndCheck("killed after the sale");
    EXPECT_EQ(count("ann", item) + count("bob", item), 1);
    EXPECT_EQ(held(), 0);
    EXPECT_EQ(tradeCash(), before - standing);
    start();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    killAndCheck("killed once more");
    EXPECT_EQ(count("ann", item) + count("bob", item), 1);
    EXPECT_EQ(tradeCash(), before - standing);
}

TEST_F(KilledMarket, ADepositKilledAtAnyMomentKeepsTheNotesOrTheBalance) {
    makePlayers({"ann"});
    const auto worth = [&] {
        std::int64_t notes = 0;
        for (const Integer note : protocol::market::bank::kNotes)
            notes += note * count("ann", "tradecash" + std::to_string(note));
        return notes * 100 + tradeCash();
    };
    for (int round = 0; round < 6; ++round) {
        op.give("ann", "tradecash20", 2);
        op.give("ann", "tradecash5", 1 + round);
        const std::int64_t before = worth();
        start();
        {
            Visitor ann(url, "ann", "BankAffiliate_a");
            ann.walkTo(ObjectType::Banking, 0);
            ann.send(protocol::market::bank::kGoBanking(0, 0, 0));
            ann.send(protocol::market::bank::kLogin(Text(kPin)));
            // The last deposit is answered before the server dies, so that one at least is known to stand.
            if (round == 5) {
                ann.send(protocol::market::bank::kDepositNotes());
            } else {
                ann.post(protocol::market::bank::kDepositNotes());
            }
            // From at once to well after the answer.
            std::this_thread::sleep_for(std::chrono::microseconds(round * round * 300));
            killAndCheck("deposit " + std::to_string(round));
        }
        EXPECT_EQ(worth(), before) << round;
    }
    EXPECT_GT(tradeCash(), kOpening);
}

}  // namespace
}  // namespace pomvale::server::test
