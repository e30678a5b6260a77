// Market rooms of 40: their walks and chat, and trades face to face on the paving.

#include <atomic>

#include "protocol/rooms/market.h"
#include "protocol/rooms/market_trade.h"
#include "server/operator.h"
#include "server_cases.h"
#include "traffic_kinds.h"

namespace pomvale::server::test {
namespace {

using namespace protocol;
using namespace std::chrono_literals;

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

}  // namespace

/// Market rooms of 40, each member walking every 2 s and chatting every 10 s; the chat's relay is timed.
/// Goal: with 5,000 clients in 125 rooms, p99 under 5 ms and under 150 MiB.
void serverMarketRooms(benchmark::State& state) {
    allowManySockets();
    const MeasuredServer server;
    std::vector<Talker> members =
        server.talkers(static_cast<int>(state.range(0)), kMarketRoomSize, "benchmarket", "benchmarket");
    const RoomTraffic chat = marketChat(kMarketRoomSize);
    // The chat first: a member's stamps are read by the first load that holds it.
    const Load loads[] = {{chat, members}, {kMarketWalks, members}};
    playAndReport(state, server, loads, 20s);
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

}  // namespace pomvale::server::test
