// The server that the server's benchmarks measure: the real one with the I/O threads it is told, held to the cores it
// is given, with a booking desk, a room type "relay", which passes every message on to all its members, market rooms
// under any id ("benchmarket"), the same with a race table and an auction stand that play fast ("benchmarketgames"),
// and the exchange room for transfers.
// It ends when the benchmark kills it.

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "catalog/market_map.h"
#include "fast_games.h"
#include "server/harness/booking_desk.h"
#include "server/harness/exchange_room.h"
#include "server/rooms/market_room.h"
#include "server/rooms/room.h"
#include "server/runtime/file_limit.h"
#include "server/server.h"

using namespace pomvale;
using namespace pomvale::server;

namespace {

class Relay final : public Room {
    using Room::Room;
    void onMessage(Member&, const protocol::Message& message) override { broadcast(message); }
};

/// A market room under any id, open to everybody up to its size: so that thousands of players fill rooms of 40.
class BenchMarketRoom final : public market::MarketRoom {
public:
    explicit BenchMarketRoom(const RoomSetup& setup) : MarketRoom(setup, *catalog::market::marketMap(0)) {}

private:
    void admit(const Applicant&) override {}
};

/// The market square with an auction stand beside its race table, which no room of the game has.
const catalog::market::MarketMap& squareWithAuction() {
    static const catalog::market::MarketMap map = [] {
        catalog::market::MarketMap square = *catalog::market::marketMap(0);
        square.objects.push_back({.type = catalog::market::ObjectType::BidSpot, .number = 0, .position = {300, 340}});
        return square;
    }();
    return map;
}

/// A market room of the square above under any id, open to everybody, playing its games fast.
class BenchMarketGamesRoom final : public market::MarketRoom {
public:
    explicit BenchMarketGamesRoom(const RoomSetup& setup) : MarketRoom(setup, squareWithAuction(), test::kFastGames) {}

private:
    void admit(const Applicant&) override {}
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: bench_relay_server DATA_DIR CORE[,CORE...] IO_THREADS\n";
        return 1;
    }
    cpu_set_t cores;
    CPU_ZERO(&cores);
    for (std::istringstream list(argv[2]); !list.eof();) {
        int core = 0;
        char comma = 0;
        list >> core;
        CPU_SET(core, &cores);
        list >> comma;
    }
    if (sched_setaffinity(0, sizeof cores, &cores) != 0) {
        std::cerr << "cannot run on cores " << argv[2] << "\n";
        return 1;
    }

    raiseOpenFileLimit();
    // Its thousands of players all come from this machine.
    const Server server({.dataDir = argv[1],
                         .newAccountsPerAddress = Options::kManyAccounts,
                         .maxConnectionsPerAddress = 1'000'000,
                         .ioThreads = static_cast<std::size_t>(std::max(1, std::atoi(argv[3]))),
                         .cheapPasswordHashing = true,
                         .extraRoomTypes = {{"relay", makeRoom<Relay>},
                                            {"benchmarket", makeRoom<BenchMarketRoom>},
                                            {test::kFastGamesRoomType, makeRoom<BenchMarketGamesRoom>},
                                            test::BookingDesk::type(),
                                            test::exchangeRoomType()}});
    std::cout << "listening on " << server.url() << std::endl;
    pause();
}
