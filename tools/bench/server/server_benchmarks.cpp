/*
 * Registers the server's cases with the benchmark library, giving each its usual number of clients
 * unless the caller passes one.
 */
#include "server_cases.h"

namespace pomvale::server::test {

namespace {

/// Market rooms that run their games, and the members in each.
constexpr int kUsualGameRooms = 100, kUsualGameRoomSize = 8;

}  // namespace

void registerServerBenchmarks(std::optional<int> clients, std::optional<int> rooms, std::optional<int> ioThreads) {
    // Set before any case runs, because each MeasuredServer reads it as it is constructed.
    if (ioThreads) MeasuredServer::ioThreads = *ioThreads;
    // One iteration each, timed by the wall clock, as a single pass already plays a whole load.
    const auto add = [&](const char* name, void (*run)(benchmark::State&), int usualClients) {
        benchmark::RegisterBenchmark(name, run)
            ->Arg(clients.value_or(usualClients))
            ->Iterations(1)
            ->UseRealTime()
            ->Unit(benchmark::kSecond);
    };
    // Takes no client count, and leaves the number of iterations to the library.
    benchmark::RegisterBenchmark("serverSmallWrite", serverSmallWrite)->UseRealTime()->Unit(benchmark::kMicrosecond);
    add("serverRoomTraffic", serverRoomTraffic, 2000);
    add("serverMatches", serverMatches, 2000);
    add("serverMixed", serverMixed, 19000);
    add("serverVaultChanges", serverVaultChanges, 200);
    add("serverMarketRooms", serverMarketRooms, 5000);
    add("serverTransfers", serverTransfers, 2000);
    add("serverFaceToFaceTrades", serverFaceToFaceTrades, 1000);
    add("serverTrolls", serverTrolls, 200);
    add("serverMarketplaceDeals", serverMarketplaceDeals, 2000);
    // The usual clients follow the rooms: 50 rooms bring 400 clients, while a given count is used
    // as it is.
    const int gameRooms = rooms.value_or(kUsualGameRooms);
    benchmark::RegisterBenchmark("serverMarketGames", serverMarketGames)
        ->Args({gameRooms, clients.value_or(gameRooms * kUsualGameRoomSize)})
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kSecond);
}

}  // namespace pomvale::server::test
