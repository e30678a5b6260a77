// Room traffic at game rates: relays in rooms of 4, real matches, and the two side by side with the market's walkers.

#include <atomic>

#include "protocol/rooms/core.h"
#include "protocol/rooms/match.h"
#include "server_cases.h"
#include "traffic_kinds.h"

namespace pomvale::server::test {
namespace {

using namespace protocol;
using namespace std::chrono_literals;

/// In the mixed case: as many racers as in 500 matches, and everybody else in the market.
constexpr int kMixedRacers = 2000;

/// A walk in the market: one step every five seconds from each member.
const RoomTraffic kWalkTraffic = relayTraffic(0.2, kMarketRoomSize);

/// The same as position reports in real matches. The stamp, which a number holds to a few nanoseconds, rides as the x.
const RoomTraffic kRaceTraffic{
    .messagesPerSecond = 10,
    .receivers = kMatchSize,
    .stamped = [](Integer stamp) { return match::kPosition.said(static_cast<Number>(stamp), 352, 10.07, 0.35); },
    .stampOf = [](const Message& message) -> std::optional<Integer> {
        const auto values = match::kPosition.heard.read(message);
        return values ? std::optional(static_cast<Integer>(std::get<1>(*values))) : std::nullopt;
    },
};

}  // namespace

/// Goal: with 2,000 clients, p99 under 2 ms and under 60 MiB.
void serverRoomTraffic(benchmark::State& state) {
    allowManySockets();
    const MeasuredServer server;
    std::vector<Talker> talkers = server.talkers(static_cast<int>(state.range(0)), kMatchSize);
    const Load loads[] = {{kTraffic, talkers}};
    playAndReport(state, server, loads, 5s);
}

/// Goal: with 2,000 clients in 500 matches, p99 under 2 ms.
void serverMatches(benchmark::State& state) {
    allowManySockets();
    const MeasuredServer server;
    std::vector<Talker> racers = server.racers(static_cast<int>(state.range(0)) / kMatchSize);
    const Load loads[] = {{kRaceTraffic, racers}};
    playAndReport(state, server, loads, 5s);
}

/// A real server's mix: 2,000 racing beside everybody else walking in the market's rooms of 40.
/// Goal: with 19,000 clients, p99 under 5 ms.
void serverMixed(benchmark::State& state) {
    allowManySockets();
    const MeasuredServer server;
    // Racers last: a round that began while the others were still arriving might end before the traffic does.
    std::vector<Talker> walkers = server.talkers(static_cast<int>(state.range(0)) - kMixedRacers, kMarketRoomSize);
    std::vector<Talker> racers = server.racers(kMixedRacers / kMatchSize);
    const Load loads[] = {{kRaceTraffic, racers}, {kWalkTraffic, walkers}};
    playAndReport(state, server, loads, 10s);
}

/// Goal: at least 1,000 changes a second from 50 clients, each waiting for its answer, while room traffic flows on.
void serverVaultChanges(benchmark::State& state) {
    constexpr int kEarners = 50;
    const MeasuredServer server;
    std::vector<Talker> talkers = server.talkers(static_cast<int>(state.range(0)), kMatchSize);
    std::atomic<int> changes = 0;
    std::vector<std::jthread> earners;
    for (int i = 0; i < kEarners; ++i) {
        earners.emplace_back([&, client = server.player("earner" + std::to_string(i))](std::stop_token stop) mutable {
            for (const Channel room = client.joinCoreRoom(); !stop.stop_requested();) {
                client.socket.send(encode(Request{room, core::kAddCoins(1, "SPR")}));
                if (client.next(room) == core::kCoinsAdded(true)) ++changes;
            }
        });
    }
    changes = 0;
    const Load loads[] = {{kTraffic, talkers}};
    playAndReport(state, server, loads, 5s);
    state.counters["changes"] = benchmark::Counter(changes, benchmark::Counter::kIsRate);
}

}  // namespace pomvale::server::test
