// The server under load, as a process of its own held to one core, with the clients on the other cores. Its database
// lies in the temporary folder: point TMPDIR at a real disk if that is in memory. `--clients=N` sets the number of
// clients of each of these benchmarks; a run that delivers less than every message in time fails.

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "protocol/rooms/core.h"
#include "protocol/rooms/market.h"
#include "protocol/rooms/market_trade.h"
#include "protocol/rooms/marketplace.h"
#include "protocol/rooms/match.h"
#include "protocol/rooms/troll.h"
#include "server/harness/booking_desk.h"
#include "server/harness/child_process.h"
#include "server/harness/exchange_room.h"
#include "server/harness/room_traffic.h"
#include "server/harness/temp_folder.h"
#include "server/operator.h"

namespace pomvale::server::test {
namespace {

using namespace protocol;
using namespace std::chrono_literals;

constexpr int kMatchSize = 4;
/// The market's rooms hold up to this many.
constexpr int kMarketRoomSize = 40;
/// In the mixed case: as many racers as in 500 matches, and everybody else in the market.
constexpr int kMixedRacers = 2000;
/// Clients are logged in and seated by this many threads at once, which lets the store commit them together. The server
/// hashes only this many passwords at once for one address, and turns more away as busy.
constexpr int kSetupThreads = 4;

/// About what a runner sends in a race.
constexpr Shape<Integer, Number, Number, Integer> kMove{"pubmsg", "move"};

RoomTraffic relayTraffic(double messagesPerSecond, int roomSize) {
    return {
        .messagesPerSecond = messagesPerSecond,
        .receivers = roomSize,
        .stamped = [](Integer stamp) { return kMove(stamp, 1234.5, 352, 3); },
        .stampOf = [](const Message& message) { return valueAt<Integer>(message, 1); },
    };
}

const RoomTraffic kTraffic = relayTraffic(10, kMatchSize);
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

/// Walks across the market hall's open floor, every 2 s from each member. Their relay is not timed: a walk's values
/// are places on the floor, with no room for a stamp.
const RoomTraffic kMarketWalks{
    .messagesPerSecond = 0.5,
    .receivers = 0,
    .stamped = [](Integer stamp) { return market::kRunTo(200 + stamp % 600, 500); },
    .stampOf = [](const Message&) -> std::optional<Integer> { return std::nullopt; },
};
/// A chat line every 10 s from each member, which carries its stamp to the whole room.
const RoomTraffic kMarketChat{
    .messagesPerSecond = 0.1,
    .receivers = kMarketRoomSize,
    .stamped = [](Integer stamp) { return market::kSendChat(std::to_string(stamp)); },
    .stampOf = [](const Message& message) -> std::optional<Integer> {
        const auto values = market::kChat.read(message);
        if (!values) return std::nullopt;
        const std::string& text = std::get<1>(*values);
        Integer stamp = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stamp);
        return error == std::errc() ? std::optional(stamp) : std::nullopt;
    },
};

cpu_set_t allowedCores() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    sched_getaffinity(0, sizeof cores, &cores);
    return cores;
}

/// The idle time of each core so far, in clock ticks, from /proc/stat.
std::vector<double> idleTicks() {
    std::ifstream stat("/proc/stat");
    std::vector<double> idle;
    for (std::string line; std::getline(stat, line);) {
        if (!line.starts_with("cpu") || line.starts_with("cpu ")) continue;
        std::istringstream fields(line.substr(3));
        std::size_t core = 0;
        double user = 0, nice = 0, system = 0, idleNow = 0;
        fields >> core >> user >> nice >> system >> idleNow;
        idle.resize(std::max(idle.size(), core + 1));
        idle[core] = idleNow;
    }
    return idle;
}

/// The core that has been idle the longest in a short look, so that the server shares its core with as little else as
/// this machine allows.
int quietestCore(const cpu_set_t& cores) {
    const std::vector<double> before = idleTicks();
    std::this_thread::sleep_for(500ms);
    const std::vector<double> after = idleTicks();
    int quietest = -1;
    for (int core = 0; core < std::ssize(after) && core < std::ssize(before); ++core) {
        if (!CPU_ISSET(core, &cores)) continue;
        if (quietest < 0 || after[core] - before[core] > after[quietest] - before[quietest]) quietest = core;
    }
    return std::max(quietest, 0);
}

/// The CPU time that a process or thread has used, from its `stat` file.
double cpuSecondsIn(const std::filesystem::path& statFile) {
    std::ifstream in(statFile);
    const std::string line((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto afterName = line.rfind(')');
    if (afterName == std::string::npos) return 0;
    std::istringstream fields(line.substr(afterName + 2));
    // The fields from the state on; user and system time are the 12th and 13th of them.
    std::string field;
    for (int i = 0; i < 11; ++i) fields >> field;
    double user = 0, system = 0;
    fields >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// The server's process on a core of its own. While it lives, this process keeps off that core.
class MeasuredServer {
public:
    MeasuredServer() {
        CPU_CLR(serverCore_, &clientCores_);
        if (CPU_COUNT(&clientCores_) == 0) clientCores_ = allowedCores();
        pthread_setaffinity_np(pthread_self(), sizeof clientCores_, &clientCores_);
    }
    MeasuredServer(const MeasuredServer&) = delete;
    ~MeasuredServer() { pthread_setaffinity_np(pthread_self(), sizeof allCores_, &allCores_); }

    const cpu_set_t& clientCores() const { return clientCores_; }
    const std::filesystem::path& dataDir() const { return folder_.path(); }

    Client player(const std::string& name) const {
        Client client(url_);
        client.logIn(name);
        return client;
    }

    /// Players who hold their core rooms, as games do, and share rooms of `roomSize`. A count that does not fill the
    /// last room is rounded down.
    std::vector<Talker> talkers(int count, int roomSize, std::string_view prefix = "relay",
                                std::string_view type = "relay") const {
        return inParallel(count / roomSize, [&](int room, std::vector<Talker>& made) {
            for (int seat = 0; seat < roomSize; ++seat) {
                Client client = player(fmt::format("{}{}_{}", prefix, room, seat));
                client.joinCoreRoom();
                const Channel channel = client.join({fmt::format("{}{}", prefix, room), std::string(type)});
                made.push_back({std::move(client), channel});
            }
        });
    }

    /// Players in full matches, all of whose first rounds are running on return.
    std::vector<Talker> racers(int matches) const {
        std::vector<Talker> racers = inParallel(matches, [&](int match, std::vector<Talker>& made) {
            const std::string matchId = fmt::format("publicgame_{}", match);
            const std::size_t first = made.size();
            for (int seat = 0; seat < kMatchSize; ++seat) {
                Client client = player(fmt::format("racer{}_{}", match, seat));
                client.joinCoreRoom();
                const Channel desk = client.join({fmt::format("desk{}", match), std::string(BookingDesk::kRoomType)});
                made.push_back({std::move(client), desk});
            }
            made[first].client.send(made[first].room, BookingDesk::kBook(matchId, "battle"));
            for (std::size_t i = first; i < made.size(); ++i) {
                auto& [client, room] = made[i];
                room = client.join({matchId, std::string(match::kRoomType)});
                client.send(room, match::kMyAccount("{}", match::kGroupCount));
            }
        });
        // Only now: a round that started early might end before the traffic does.
        for (auto& [client, room] : racers) {
            while (client.next(room) != match::kStartRoundRun()) continue;
        }
        return racers;
    }

    /// The server's CPU time so far: of the whole process, and of its busiest thread.
    std::pair<double, double> cpuSeconds() const {
        const std::filesystem::path process = "/proc/" + std::to_string(process_.id());
        double busiest = 0;
        for (const auto& thread : std::filesystem::directory_iterator(process / "task")) {
            busiest = std::max(busiest, cpuSecondsIn(thread.path() / "stat"));
        }
        return {cpuSecondsIn(process / "stat"), busiest};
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
    /// Makes `count` groups of talkers with `make(index, into)` on several threads, and keeps them in order.
    template <class Make>
    std::vector<Talker> inParallel(int count, const Make& make) const {
        std::vector<std::vector<Talker>> parts(kSetupThreads);
        {
            std::vector<std::jthread> threads;
            for (int t = 0; t < kSetupThreads; ++t) {
                threads.emplace_back([&, t] {
                    for (int i = count * t / kSetupThreads; i < count * (t + 1) / kSetupThreads; ++i) make(i, parts[t]);
                });
            }
        }
        std::vector<Talker> all;
        for (auto& part : parts) std::move(part.begin(), part.end(), std::back_inserter(all));
        return all;
    }

    cpu_set_t allCores_ = allowedCores();
    int serverCore_ = quietestCore(allCores_);
    cpu_set_t clientCores_ = allCores_;
    TempFolder folder_;
    ChildProcess process_{RELAY_SERVER_PROGRAM, {folder_.path(), std::to_string(serverCore_)}};
    std::string url_ = process_.awaitUrl();
};

/// Plays the loads and reports what the clients saw and what the server spent; fails unless every message arrived.
void playAndReport(benchmark::State& state, const MeasuredServer& server, std::span<const Load> loads,
                   std::chrono::milliseconds duration) {
    for (auto _ : state) {
        const auto [cpuBefore, threadBefore] = server.cpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        const Delays delays = play(loads, duration, server.clientCores());
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const auto [cpuAfter, threadAfter] = server.cpuSeconds();
        state.counters["median_ms"] = delays.medianMs;
        state.counters["p99_ms"] = delays.p99Ms;
        state.counters["deliveries"] = static_cast<double>(delays.deliveries);
        state.counters["delivered"] = delays.deliveredShare;
        state.counters["server_cpu"] = (cpuAfter - cpuBefore) / seconds;
        state.counters["busiest_thread_cpu"] = (threadAfter - threadBefore) / seconds;
        if (delays.deliveredShare < 1) {
            // The counters are not shown beside an error, so it tells the main ones itself.
            state.SkipWithError(
                fmt::format("only {:.2f}% of the messages arrived in time (p99 {:.1f} ms, the server at "
                            "{:.0f}% of a core, its busiest thread at {:.0f}%)",
                            100 * delays.deliveredShare, delays.p99Ms, 100 * state.counters["server_cpu"],
                            100 * state.counters["busiest_thread_cpu"])
                    .c_str());
        }
    }
    state.counters["server_MiB"] = server.peakMemoryMiB();
}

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

/// Market rooms of 40, each member walking every 2 s and chatting every 10 s; the chat's relay is timed.
/// Goal: with 5,000 clients in 125 rooms, p99 under 5 ms and under 150 MiB.
void serverMarketRooms(benchmark::State& state) {
    allowManySockets();
    const MeasuredServer server;
    std::vector<Talker> members =
        server.talkers(static_cast<int>(state.range(0)), kMarketRoomSize, "benchmarket", "benchmarket");
    // The chat first: a member's stamps are read by the first load that holds it.
    const Load loads[] = {{kMarketChat, members}, {kMarketWalks, members}};
    playAndReport(state, server, loads, 20s);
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

/// Pairs of players who swap a fez for coins, turn about, each from a connection of its own.
struct TradingPair {
    Client first, second;
    Channel firstRoom = 0, secondRoom = 0;
    std::string firstName, secondName;
    bool turn = false;

    /// One swap, sent by one of the two, and how long it took to be answered; nothing if it was refused.
    std::optional<double> swap() {
        turn = !turn;
        Client& sender = turn ? first : second;
        const Channel room = turn ? firstRoom : secondRoom;
        const std::string& giver = turn ? firstName : secondName;
        const std::string& taker = turn ? secondName : firstName;
        const auto start = std::chrono::steady_clock::now();
        sender.socket.send(encode(Request{room, kMoves(fmt::format("{0}>{1}:fez:1,{1}>{0}:coins:5", giver, taker))}));
        const bool done = sender.next(room) == kAnswer("ok");
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        return done ? std::optional(ms) : std::nullopt;
    }
};

/// Goal: 1,000 two-party transfers a second from 2,000 clients, p99 under 10 ms, and the room traffic's p99 as
/// without them (serverRoomTraffic).
void serverTransfers(benchmark::State& state) {
    constexpr int kTraders = 2000, kTradingThreads = 50;
    constexpr double kTransfersPerSecond = 1000;
    allowManySockets();
    const MeasuredServer server;
    std::vector<Talker> talkers = server.talkers(static_cast<int>(state.range(0)), kMatchSize);

    std::vector<std::optional<TradingPair>> pairs(kTraders / 2);
    {
        std::vector<std::jthread> threads;
        for (int t = 0; t < kSetupThreads; ++t) {
            threads.emplace_back([&, t] {
                for (std::size_t p = t; p < pairs.size(); p += kSetupThreads) {
                    const std::string firstName = fmt::format("trader{}a", p), secondName = fmt::format("trader{}b", p);
                    TradingPair& pair = pairs[p].emplace(
                        TradingPair{server.player(firstName), server.player(secondName), 0, 0, firstName, secondName});
                    const JoinRoom desk{fmt::format("exchange{}", p), std::string(kExchangeRoomType)};
                    pair.firstRoom = pair.first.join(desk);
                    pair.secondRoom = pair.second.join(desk);
                }
            });
        }
    }
    {
        Operator bank(Options{.dataDir = server.dataDir(), .waitForDisk = false});
        for (const auto& pair : pairs) {
            for (const std::string& name : {pair->firstName, pair->secondName}) {
                bank.give(name, "fez", 1000);
                bank.setCoins(name, 100'000);
            }
        }
    }

    // Each thread takes its pairs in turn, one swap at a time, evenly spread over the second.
    std::vector<std::vector<double>> delays(kTradingThreads);
    std::atomic<int> refused = 0;
    const auto period = std::chrono::duration<double>(kTradingThreads / kTransfersPerSecond);
    const auto started = std::chrono::steady_clock::now();
    {
        std::vector<std::jthread> traders;
        for (int t = 0; t < kTradingThreads; ++t) {
            traders.emplace_back([&, t](std::stop_token stop) {
                auto due = started + std::chrono::duration_cast<std::chrono::steady_clock::duration>(period * t /
                                                                                                     kTradingThreads);
                for (std::size_t p = t; !stop.stop_requested(); p += kTradingThreads) {
                    std::this_thread::sleep_until(due);
                    due += std::chrono::duration_cast<std::chrono::steady_clock::duration>(period);
                    if (p >= pairs.size()) p = t;
                    if (const auto ms = pairs[p]->swap()) {
                        delays[t].push_back(*ms);
                    } else {
                        ++refused;
                    }
                }
            });
        }
        const Load loads[] = {{kTraffic, talkers}};
        playAndReport(state, server, loads, 5s);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    std::vector<double> all;
    for (const auto& part : delays) all.insert(all.end(), part.begin(), part.end());
    std::ranges::sort(all);
    state.counters["transfers_per_s"] = static_cast<double>(all.size()) / seconds;
    state.counters["transfer_p99_ms"] = all.empty() ? 0 : all[all.size() * 99 / 100];
    state.counters["transfer_median_ms"] = all.empty() ? 0 : all[all.size() / 2];
    state.counters["transfers_refused"] = refused.load();
}

/// Two players of a market room who trade a fez for a ninjakick, step by step, timing each step to its answer.
struct FaceToFace {
    Talker* asker;
    Talker* accepter;
    Integer askerId, accepterId;
    Integer accepterX, floorY;
};

/// Waits for the message on the talker's room, passing over what the room says of others; its wait in ms.
double awaitOn(Talker& talker, const Message& wanted, std::chrono::steady_clock::time_point since) {
    while (talker.client.next(talker.room) != wanted) continue;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

/// Goal: 500 trades at once between 1,000 clients, each from the request to the handshake: every trade completes, and
/// each step's p99 is under 5 ms.
void serverFaceToFaceTrades(benchmark::State& state) {
    namespace trade = market::trade;
    constexpr int kThreads = 50;
    constexpr Integer kFloorY = 600;
    allowManySockets();
    const MeasuredServer server;
    std::vector<Talker> talkers =
        server.talkers(static_cast<int>(state.range(0)), kMarketRoomSize, "benchtrade", "benchmarket");
    // Members count from 1 in each room, in the order they joined; each pair stands side by side on the paving.
    std::vector<FaceToFace> pairs;
    for (std::size_t i = 0; i + 1 < talkers.size(); i += 2) {
        const auto seat = static_cast<Integer>(i % kMarketRoomSize);
        const Integer x = 500 + 15 * seat;
        talkers[i].client.send(talkers[i].room, market::kDoneRun(x, kFloorY));
        talkers[i + 1].client.send(talkers[i + 1].room, market::kDoneRun(x + 10, kFloorY));
        pairs.push_back({&talkers[i], &talkers[i + 1], seat + 1, seat + 2, x + 10, kFloorY});
    }
    {
        Operator bank(Options{.dataDir = server.dataDir(), .waitForDisk = false});
        for (std::size_t i = 0; i < talkers.size(); ++i) {
            const auto room = i / kMarketRoomSize, seat = i % kMarketRoomSize;
            bank.give(fmt::format("benchtrade{}_{}", room, seat), seat % 2 == 0 ? "fez" : "ninjakick");
        }
    }
    for (Talker& talker : talkers) talker.client.take(talker.room);

    enum Step { Ask, Accept, Offer, Answer, Lock, LockToo, Consent, ConsentToo, kSteps };
    constexpr const char* kStepNames[] = {"ask", "accept", "offer", "answer", "lock", "lock2", "consent", "consent2"};
    std::vector<std::vector<std::vector<double>>> delays(kThreads, std::vector<std::vector<double>>(kSteps));
    std::atomic<int> completed = 0;
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        std::vector<std::jthread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                std::vector<FaceToFace*> mine;
                for (std::size_t p = t; p < pairs.size(); p += kThreads) mine.push_back(&pairs[p]);
                // Every pair of the thread takes each step before any awaits its answer, so that all run at once.
                const auto stepAll = [&](Step step, auto send, auto answer) {
                    std::vector<std::chrono::steady_clock::time_point> sent;
                    for (FaceToFace* pair : mine) {
                        sent.push_back(std::chrono::steady_clock::now());
                        send(*pair);
                    }
                    for (std::size_t i = 0; i < mine.size(); ++i) {
                        auto [talker, wanted] = answer(*mine[i]);
                        delays[t][step].push_back(awaitOn(*talker, wanted, sent[i]));
                    }
                };
                const auto by = [](Talker* talker, Message message) {
                    talker->client.socket.send(encode(Request{talker->room, std::move(message)}));
                };
                stepAll(
                    Ask, [&](FaceToFace& p) { by(p.asker, trade::kRequest(p.accepterId)); },
                    [](FaceToFace& p) {
                        return std::pair{p.asker, trade::kRequestSent()};
                    });
                stepAll(
                    Accept, [&](FaceToFace& p) { by(p.accepter, trade::kAccept(p.accepterX, p.floorY)); },
                    [](FaceToFace& p) {
                        return std::pair{p.accepter,
                                         trade::kEstablished(p.accepterId, p.askerId, p.accepterX, p.floorY)};
                    });
                stepAll(
                    Offer, [&](FaceToFace& p) { by(p.asker, trade::kUpdateItems("1:fez")); },
                    [](FaceToFace& p) {
                        return std::pair{p.asker, trade::kItemsOf(trade::kAsker, "1:fez")};
                    });
                stepAll(
                    Answer, [&](FaceToFace& p) { by(p.accepter, trade::kUpdateItems("1:ninjakick")); },
                    [](FaceToFace& p) {
                        return std::pair{p.accepter, trade::kItemsOf(trade::kAccepter, "1:ninjakick")};
                    });
                stepAll(
                    Lock, [&](FaceToFace& p) { by(p.asker, trade::kLock()); },
                    [](FaceToFace& p) {
                        return std::pair{p.asker, trade::kLocked(trade::kAsker)};
                    });
                stepAll(
                    LockToo, [&](FaceToFace& p) { by(p.accepter, trade::kLock()); },
                    [](FaceToFace& p) {
                        return std::pair{p.accepter, trade::kAskConsent()};
                    });
                stepAll(
                    Consent, [&](FaceToFace& p) { by(p.asker, trade::kConsent()); },
                    [](FaceToFace& p) {
                        return std::pair{p.asker, trade::kAskConsent()};
                    });
                stepAll(
                    ConsentToo, [&](FaceToFace& p) { by(p.accepter, trade::kConsent()); },
                    [](FaceToFace& p) {
                        return std::pair{p.accepter, trade::kSucceeded()};
                    });
                for (FaceToFace* pair : mine) {
                    while (pair->asker->client.next(pair->asker->room) !=
                           trade::kShake(pair->askerId, pair->accepterId))
                        continue;
                    ++completed;
                }
            });
        }
    }
    state.counters["trades"] = static_cast<double>(pairs.size());
    state.counters["completed"] = completed.load();
    state.counters["seconds"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    for (int step = 0; step < kSteps; ++step) {
        // The first consent has no answer of its own: the second one's answer times the two.
        if (step == Consent) continue;
        std::vector<double> all;
        for (const auto& part : delays) all.insert(all.end(), part[step].begin(), part[step].end());
        std::ranges::sort(all);
        state.counters[fmt::format("{}_p99_ms", kStepNames[step])] = all.empty() ? 0 : all[all.size() * 99 / 100];
    }
    if (completed.load() != static_cast<int>(pairs.size())) state.SkipWithError("not every trade completed");
}

/// A seller and a buyer of one marketplace, who trade a fez for a ninjakick and 5 coins, step by step.
struct MarketplacePair {
    Talker* seller;
    Talker* buyer;
    Integer sellerId, buyerId;
    int deals = 0;
};

/// Goal: 1,000 deals a second from 2,000 clients in the ten marketplaces, each deal from the posted offer to both
/// successes, with nothing lost: every deal that a side was told of moved exactly its items and coins.
void serverMarketplaceDeals(benchmark::State& state) {
    namespace mp = marketplace;
    constexpr int kThreads = 50, kStock = 1000;
    constexpr Integer kPrice = 5;
    constexpr auto kDuration = 5s;
    allowManySockets();
    const MeasuredServer server;
    std::vector<std::string> rooms;
    for (const bool plus : {false, true}) {
        for (const std::string_view sector : mp::kSectors) rooms.push_back(mp::roomId(sector, plus));
    }
    const int clients =
        std::min(static_cast<int>(state.range(0)) / 2 * 2, static_cast<int>(rooms.size() * mp::kCapacity));
    const auto nameOf = [](int client) { return fmt::format("benchtrader{}", client); };

    // Everybody holds the pass, which the Plus rooms and rooms of more than 30 ask for.
    {
        std::vector<std::jthread> threads;
        for (int t = 0; t < kSetupThreads; ++t) {
            threads.emplace_back([&, t] {
                for (int c = t; c < clients; c += kSetupThreads) server.player(nameOf(c));
            });
        }
    }
    {
        Operator bank(Options{.dataDir = server.dataDir(), .waitForDisk = false});
        for (int c = 0; c < clients; ++c) {
            bank.give(nameOf(c), std::string(mp::kTradingPass));
            bank.give(nameOf(c), c % 2 == 0 ? "fez" : "ninjakick", kStock);
            bank.setCoins(nameOf(c), 100'000);
        }
    }
    // Pairs sit side by side in one room; a room's members count from 1 in the order they joined.
    std::vector<std::optional<Talker>> talkers(clients);
    std::vector<Integer> ids(clients);
    {
        std::vector<std::jthread> threads;
        const int perRoom = (clients + static_cast<int>(rooms.size()) - 1) / static_cast<int>(rooms.size()) / 2 * 2;
        for (std::size_t room = 0; room < rooms.size(); ++room) {
            threads.emplace_back([&, room] {
                for (int c = static_cast<int>(room) * perRoom;
                     c < std::min(clients, (static_cast<int>(room) + 1) * perRoom); ++c) {
                    Client client = server.player(nameOf(c));
                    const Channel channel = client.join({rooms[room], std::string(mp::kRoomType), true});
                    ids[c] = std::get<0>(*mp::kJoinSuccess.read(client.next(channel)));
                    talkers[c].emplace(Talker{std::move(client), channel});
                }
            });
        }
    }
    std::vector<MarketplacePair> pairs;
    for (int c = 0; c + 1 < clients; c += 2) pairs.push_back({&*talkers[c], &*talkers[c + 1], ids[c], ids[c + 1]});

    std::vector<std::vector<double>> delays(kThreads);
    std::atomic<int> failed = 0;
    const auto [cpuBefore, threadBefore] = server.cpuSeconds();
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        std::vector<std::jthread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                std::vector<MarketplacePair*> mine;
                for (std::size_t p = t; p < pairs.size(); p += kThreads) mine.push_back(&pairs[p]);
                const auto by = [](Talker* talker, Message message) {
                    talker->client.socket.send(encode(Request{talker->room, std::move(message)}));
                };
                const auto await = [](Talker* talker, const Message& wanted) {
                    for (Message heard = talker->client.next(talker->room); heard != wanted;
                         heard = talker->client.next(talker->room)) {
                        if (mp::kTradeFail.read(heard)) return false;
                    }
                    return true;
                };
                mp::Slots offered, answered;
                offered[0] = {"fez", 1};
                answered[0] = {"ninjakick", 1};
                // Every pair of the thread takes each step before any awaits its answer, so that all run at once.
                while (std::chrono::steady_clock::now() - started < kDuration) {
                    std::vector<std::chrono::steady_clock::time_point> began;
                    for (MarketplacePair* p : mine) {
                        began.push_back(std::chrono::steady_clock::now());
                        by(p->seller, mp::kPostOffer("fez"));
                    }
                    for (MarketplacePair* p : mine) await(p->seller, mp::kOfferUpdate(p->sellerId, "fez", ""));
                    for (MarketplacePair* p : mine) by(p->buyer, mp::kWannaTrade(p->sellerId));
                    for (MarketplacePair* p : mine) await(p->buyer, mp::kTradeOk(p->sellerId, "fez"));
                    for (MarketplacePair* p : mine) {
                        by(p->buyer, mp::kUpdateItem(p->sellerId, 1, "ninjakick", 1));
                        by(p->buyer, mp::kUpdateCoins(p->sellerId, kPrice));
                        by(p->buyer, mp::kLockTrade(p->sellerId));
                    }
                    for (MarketplacePair* p : mine) await(p->seller, mp::kTradeLocked(p->buyerId));
                    for (MarketplacePair* p : mine) by(p->seller, mp::kAcceptTrade(p->buyerId));
                    for (MarketplacePair* p : mine) {
                        await(p->seller, mp::consent({.partner = p->buyerId,
                                                      .give = offered,
                                                      .get = answered,
                                                      .coinsGiven = 0,
                                                      .coinsGot = kPrice}));
                        await(p->buyer, mp::consent({.partner = p->sellerId,
                                                     .give = answered,
                                                     .get = offered,
                                                     .coinsGiven = kPrice,
                                                     .coinsGot = 0}));
                    }
                    for (MarketplacePair* p : mine) {
                        by(p->seller, mp::kGiveConsent());
                        by(p->buyer, mp::kGiveConsent());
                    }
                    for (std::size_t i = 0; i < mine.size(); ++i) {
                        MarketplacePair* p = mine[i];
                        const bool sold = await(p->seller, mp::kTradeSuccess(p->buyerId, p->buyerId));
                        const bool bought = await(p->buyer, mp::kTradeSuccess(p->sellerId, p->sellerId));
                        if (sold && bought) {
                            ++p->deals;
                            delays[t].push_back(
                                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began[i])
                                    .count());
                        } else {
                            ++failed;
                        }
                    }
                }
            });
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const auto [cpuAfter, threadAfter] = server.cpuSeconds();
    talkers.clear();

    // Nothing lost: each side holds exactly what its deals moved, and every ledger adds up.
    int wrong = 0;
    {
        Operator bank(Options{.dataDir = server.dataDir(), .waitForDisk = false});
        for (std::size_t p = 0; p < pairs.size(); ++p) {
            const nlohmann::json seller = bank.dump(nameOf(static_cast<int>(2 * p)));
            const nlohmann::json buyer = bank.dump(nameOf(static_cast<int>(2 * p + 1)));
            const int n = pairs[p].deals;
            const auto count = [](const nlohmann::json& dump, const char* item) {
                return dump["items"].value(item, 0);
            };
            if (count(seller, "fez") != kStock - n || count(buyer, "fez") != n ||
                count(buyer, "ninjakick") != kStock - n || count(seller, "ninjakick") != n ||
                seller["coins"] != 100'000 + kPrice * n || buyer["coins"] != 100'000 - kPrice * n)
                ++wrong;
        }
    }

    std::vector<double> all;
    for (const auto& part : delays) all.insert(all.end(), part.begin(), part.end());
    std::ranges::sort(all);
    state.counters["clients"] = clients;
    state.counters["deals"] = static_cast<double>(all.size());
    state.counters["deals_per_s"] = static_cast<double>(all.size()) / seconds;
    state.counters["deal_median_ms"] = all.empty() ? 0 : all[all.size() / 2];
    state.counters["deal_p99_ms"] = all.empty() ? 0 : all[all.size() * 99 / 100];
    state.counters["deals_failed"] = failed.load();
    state.counters["pairs_wrong"] = wrong;
    state.counters["server_cpu"] = (cpuAfter - cpuBefore) / seconds;
    state.counters["busiest_thread_cpu"] = (threadAfter - threadBefore) / seconds;
    if (failed.load() > 0 || wrong > 0) state.SkipWithError("a deal failed or a vault is not as its deals left it");
}

}  // namespace

/// Trolls under way: each victim streams its run four times a second, as games do, and the log is timed from the
/// victim through the troll room to its troller. The trollers only listen; what they send is ignored before a kill.
/// Goal: under 500 ms from the victim's frame to the troller's view, of which the server's share should be a few ms.
void serverTrolls(benchmark::State& state) {
    allowManySockets();
    const MeasuredServer server;
    const int pairs = std::max(1, static_cast<int>(state.range(0)) / 2);
    std::vector<Talker> trollers, victims;
    for (int pair = 0; pair < pairs; ++pair) {
        Client troller = server.player(fmt::format("troller{}", pair));
        Client victim = server.player(fmt::format("victim{}", pair));
        const Channel trollRoom = troller.join({troll::roomIdFor(userIdOf(troller.name)),
                                                std::string(troll::kRoomType),
                                                true,
                                                {{std::string(troll::kVictimKey), userIdOf(victim.name)}},
                                                {{std::string(troll::kOutfitKey), std::string("{}")}}});
        const Channel seat = victim.join({troll::roomIdFor(userIdOf(troller.name)), "", false, {}, {}});
        troller.take(trollRoom);
        victim.take(seat);
        trollers.push_back({std::move(troller), trollRoom});
        victims.push_back({std::move(victim), seat});
    }
    const RoomTraffic logs{
        .messagesPerSecond = 4,
        .receivers = 1,
        .stamped = [](Integer stamp) { return troll::kLog(fmt::format("{}:107+352+2;", stamp)); },
        .stampOf = [](const Message&) -> std::optional<Integer> { return std::nullopt; },
    };
    const RoomTraffic listening{
        .messagesPerSecond = 0.1,
        .receivers = 0,
        .stamped = [](Integer) { return troll::kChat("hi"); },
        .stampOf = [](const Message& message) -> std::optional<Integer> {
            const auto values = troll::kLog.read(message);
            if (!values) return std::nullopt;
            const std::string& entries = std::get<0>(*values);
            Integer stamp = 0;
            if (std::from_chars(entries.data(), entries.data() + entries.size(), stamp).ec != std::errc()) {
                return std::nullopt;
            }
            return stamp;
        },
    };
    const Load loads[] = {{logs, victims}, {listening, trollers}};
    playAndReport(state, server, loads, 5s);
}

void registerServerBenchmarks(std::optional<int> clients) {
    const auto add = [&](const char* name, void (*run)(benchmark::State&), int usualClients) {
        benchmark::RegisterBenchmark(name, run)
            ->Arg(clients.value_or(usualClients))
            ->Iterations(1)
            ->UseRealTime()
            ->Unit(benchmark::kSecond);
    };
    add("serverRoomTraffic", serverRoomTraffic, 2000);
    add("serverMatches", serverMatches, 2000);
    add("serverMixed", serverMixed, 19000);
    add("serverVaultChanges", serverVaultChanges, 200);
    add("serverMarketRooms", serverMarketRooms, 5000);
    add("serverTransfers", serverTransfers, 2000);
    add("serverFaceToFaceTrades", serverFaceToFaceTrades, 1000);
    add("serverTrolls", serverTrolls, 200);
    add("serverMarketplaceDeals", serverMarketplaceDeals, 2000);
}

}  // namespace pomvale::server::test
