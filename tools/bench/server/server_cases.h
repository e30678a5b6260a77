// The server's benchmarks, a group of cases to a file; server_benchmarks.cpp lists them.
#pragma once

#include "measured_server.h"

namespace pomvale::server::test {

/// What one small write to a socket on this machine costs, the receiving side with it, which bounds the deliveries
/// that a core can make.
void serverSmallWrite(benchmark::State& state);
void serverRoomTraffic(benchmark::State& state);
void serverMatches(benchmark::State& state);
void serverMixed(benchmark::State& state);
void serverVaultChanges(benchmark::State& state);
void serverMarketRooms(benchmark::State& state);
void serverFaceToFaceTrades(benchmark::State& state);
void serverTransfers(benchmark::State& state);
void serverMarketplaceDeals(benchmark::State& state);
void serverTrolls(benchmark::State& state);
/// Its arguments are the number of rooms and of clients.
void serverMarketGames(benchmark::State& state);

}  // namespace pomvale::server::test
