// The server under load, as a process of its own on one core. Its database lies in the temporary folder: point TMPDIR
// at a real disk if that is in memory.

#include <benchmark/benchmark.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "protocol/rooms/core.h"
#include "protocol/rooms/match.h"
#include "server/harness/booking_desk.h"
#include "server/harness/child_process.h"
#include "server/harness/room_traffic.h"
#include "server/harness/temp_folder.h"

namespace pomvale::server::test {
namespace {

using namespace protocol;
using namespace std::chrono_literals;

constexpr int kRoomSize = 4;
/// About what a runner sends in a race.
constexpr Shape<Integer, Number, Number, Integer> kMove{"pubmsg", "move"};

const RoomTraffic kTraffic{
    .duration = 5s,
    .messagesPerSecond = 10,
    .stamped = [](Integer stamp) { return kMove(stamp, 1234.5, 352, 3); },
    .stampOf = [](const Message& message) { return valueAt<Integer>(message, 1); },
};

/// The same as position reports in real matches. The stamp, which a number holds to a few nanoseconds, rides as the x.
const RoomTraffic kRaceTraffic{
    .duration = 5s,
    .messagesPerSecond = 10,
    .stamped = [](Integer stamp) { return match::kPosition.said(static_cast<Number>(stamp), 352, 10.07, 0.35); },
    .stampOf = [](const Message& message) -> std::optional<Integer> {
        const auto values = match::kPosition.heard.read(message);
        return values ? std::optional(static_cast<Integer>(std::get<1>(*values))) : std::nullopt;
    },
};

class MeasuredServer {
public:
    Client player(const std::string& name) const {
        Client client(url_);
        client.logIn(name);
        return client;
    }

    /// Players who hold their core rooms, as games do, and share rooms by fours.
    std::vector<Talker> talkers(int count, std::string_view roomType = "relay") const {
        std::vector<Talker> talkers;
        for (int i = 0; i < count; ++i) {
            Client client = player("talker" + std::to_string(i));
            client.joinCoreRoom();
            const Channel room = client.join({"room" + std::to_string(i / kRoomSize), std::string(roomType)});
            talkers.push_back({std::move(client), room});
        }
        return talkers;
    }

    /// Players in full matches, all of whose first rounds are running on return.
    std::vector<Talker> racers(int matches) const {
        std::vector<Talker> racers = talkers(matches * kRoomSize, BookingDesk::kRoomType);
        for (int i = 0; i < std::ssize(racers); ++i) {
            auto& [client, room] = racers[i];
            const std::string matchId = "publicgame_" + std::to_string(i / kRoomSize);
            if (i % kRoomSize == 0) client.send(room, BookingDesk::kBook(matchId, "battle"));
            room = client.join({matchId, std::string(match::kRoomType)});
            client.send(room, match::kMyAccount("{}", match::kGroupCount));
        }
        for (auto& [client, room] : racers) {
            while (client.next(room) != match::kStartRoundRun()) continue;
        }
        return racers;
    }

    double peakMemoryMiB() const {
        std::ifstream status("/proc/" + std::to_string(process_.id()) + "/status");
        for (std::string word; status >> word && word != "VmHWM:";) {
        }
        double kib = 0;
        status >> kib;
        return kib / 1024;
    }

private:
    TempFolder folder_;
    ChildProcess process_{RELAY_SERVER_PROGRAM, {folder_.path()}};
    std::string url_ = process_.awaitUrl();
};

void report(benchmark::State& state, const RoomTraffic::Delays& delays) {
    state.counters["median_ms"] = delays.medianMs;
    state.counters["p99_ms"] = delays.p99Ms;
    state.counters["deliveries"] = static_cast<double>(delays.deliveries);
}

/// Goal: with 2,000 clients, p99 under 2 ms and under 60 MiB.
void serverRoomTraffic(benchmark::State& state) {
    allowManySockets();
    const MeasuredServer server;
    std::vector<Talker> talkers = server.talkers(static_cast<int>(state.range(0)));
    for (auto _ : state) report(state, kTraffic.play(talkers));
    state.counters["server_MiB"] = server.peakMemoryMiB();
}
BENCHMARK(serverRoomTraffic)->Arg(2000)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// Goal: with 500 matches, p99 under 2 ms.
void serverMatches(benchmark::State& state) {
    allowManySockets();
    const MeasuredServer server;
    std::vector<Talker> racers = server.racers(static_cast<int>(state.range(0)));
    for (auto _ : state) report(state, kRaceTraffic.play(racers));
    state.counters["server_MiB"] = server.peakMemoryMiB();
}
BENCHMARK(serverMatches)->Arg(500)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// Goal: at least 1,000 changes a second from 50 clients, each waiting for its answer, while room traffic flows on.
void serverVaultChanges(benchmark::State& state) {
    constexpr int kEarners = 50, kTalkers = 200;
    const MeasuredServer server;
    std::vector<Talker> talkers = server.talkers(kTalkers);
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
    for (auto _ : state) report(state, kTraffic.play(talkers));
    state.counters["changes"] = benchmark::Counter(changes, benchmark::Counter::kIsRate);
}
BENCHMARK(serverVaultChanges)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace pomvale::server::test
