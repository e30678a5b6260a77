// Value changing hands: transfers between two parties, and marketplace deals, each checked against the store.

#include <atomic>

#include <nlohmann/json.hpp>

#include "protocol/rooms/marketplace.h"
#include "server/harness/exchange_room.h"
#include "server/operator.h"
#include "server_cases.h"
#include "traffic_kinds.h"

namespace pomvale::server::test {
namespace {

using namespace protocol;
using namespace std::chrono_literals;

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

/// A seller and a buyer of one marketplace, who trade a fez for a ninjakick and 5 coins, step by step.
struct MarketplacePair {
    Talker* seller;
    Talker* buyer;
    Integer sellerId, buyerId;
    int deals = 0;
};

}  // namespace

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

/// Goal: 2,000 deals a second from 2,000 clients in the ten marketplaces, each answered within 50 ms (p99), with
/// nothing lost: every deal that a side was told of moved exactly its items and coins.
void serverMarketplaceDeals(benchmark::State& state) {
    namespace mp = marketplace;
    constexpr int kThreads = 50, kStock = 1000;
    // Deals under way at once in each thread. The benchmark is a closed loop, so a deal's time is the deals under way
    // over the deals a second (Little's law): with all of a thread's 20 pairs at once (1,000 deals under way) that
    // alone put a deal past 300 ms at 3,000 a second. Two at once keep every client in the rooms, reading the others'
    // deals, while the time measured is the server's and not the benchmark's queue.
    constexpr int kPairsAtOnce = 2;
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

    // A deal's whole time, from its offer to both successes, and its answer: from the second consent to both
    // successes, which is the transaction's time on the server, its wait for the disk and the writing of the outcome.
    std::vector<std::vector<double>> delays(kThreads), answers(kThreads);
    std::atomic<int> failed = 0;
    // The others' messages that the clients read before the answers they awaited.
    std::atomic<std::int64_t> heard = 0;
    const MeasuredServer::CpuTime cpuBefore = server.cpuTime();
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        std::vector<std::jthread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                std::vector<MarketplacePair*> own;
                for (std::size_t p = t; p < pairs.size(); p += kThreads) own.push_back(&pairs[p]);
                const auto by = [](Talker* talker, Message message) {
                    talker->client.socket.send(encode(Request{talker->room, std::move(message)}));
                };
                std::int64_t heardBefore = 0;
                const auto await = [&](Talker* talker, const Message& wanted) {
                    for (Message heard = talker->client.next(talker->room); heard != wanted;
                         heard = talker->client.next(talker->room), ++heardBefore) {
                        if (mp::kTradeFail.read(heard)) return false;
                    }
                    return true;
                };
                mp::Slots offered, answered;
                offered[0] = {"fez", 1};
                answered[0] = {"ninjakick", 1};
                // Each round takes the thread's next few pairs, and every one of them takes each step before any
                // awaits its answer, so that they run at once.
                for (std::size_t next = 0; std::chrono::steady_clock::now() - started < kDuration;) {
                    std::vector<MarketplacePair*> mine;
                    for (int i = 0; i < kPairsAtOnce && !own.empty(); ++i, next = (next + 1) % own.size())
                        mine.push_back(own[next]);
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
                    std::vector<std::chrono::steady_clock::time_point> consented;
                    for (MarketplacePair* p : mine) {
                        by(p->seller, mp::kGiveConsent());
                        by(p->buyer, mp::kGiveConsent());
                        consented.push_back(std::chrono::steady_clock::now());
                    }
                    for (std::size_t i = 0; i < mine.size(); ++i) {
                        MarketplacePair* p = mine[i];
                        const bool sold = await(p->seller, mp::kTradeSuccess(p->buyerId, p->buyerId));
                        const bool bought = await(p->buyer, mp::kTradeSuccess(p->sellerId, p->sellerId));
                        if (sold && bought) {
                            ++p->deals;
                            const auto now = std::chrono::steady_clock::now();
                            delays[t].push_back(std::chrono::duration<double, std::milli>(now - began[i]).count());
                            answers[t].push_back(std::chrono::duration<double, std::milli>(now - consented[i]).count());
                        } else {
                            ++failed;
                        }
                    }
                }
                heard += heardBefore;
            });
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const auto [cpuSpent, threadSpent] = server.cpuTime().since(cpuBefore);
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

    const auto sorted = [](const std::vector<std::vector<double>>& parts) {
        std::vector<double> all;
        for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
        std::ranges::sort(all);
        return all;
    };
    const std::vector<double> all = sorted(delays), answered = sorted(answers);
    const auto at = [](const std::vector<double>& values, std::size_t share) {
        return values.empty() ? 0 : values[values.size() * share / 100];
    };
    state.counters["clients"] = clients;
    state.counters["deals"] = static_cast<double>(all.size());
    state.counters["deals_per_s"] = static_cast<double>(all.size()) / seconds;
    state.counters["deal_median_ms"] = at(all, 50);
    state.counters["deal_p99_ms"] = at(all, 99);
    state.counters["answer_median_ms"] = at(answered, 50);
    state.counters["answer_p99_ms"] = at(answered, 99);
    state.counters["read_per_deal"] = all.empty() ? 0 : static_cast<double>(heard.load()) / all.size();
    state.counters["deals_failed"] = failed.load();
    state.counters["pairs_wrong"] = wrong;
    state.counters["server_cpu"] = cpuSpent / seconds;
    state.counters["busiest_thread_cpu"] = threadSpent / seconds;
    if (failed.load() > 0 || wrong > 0) state.SkipWithError("a deal failed or a vault is not as its deals left it");
}

}  // namespace pomvale::server::test
