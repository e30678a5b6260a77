// Market rooms that run their race and their auction without a break, with real players betting and bidding beside
// the members who walk and chat.

#include <sys/epoll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <ctime>
#include <future>
#include <map>
#include <mutex>

#include "bench/relay_server/fast_games.h"
#include "catalog/market_map.h"
#include "protocol/rooms/market.h"
#include "protocol/rooms/market_bank.h"
#include "protocol/rooms/market_games.h"
#include "server/operator.h"
#include "server/rooms/trade_cash.h"
#include "server/store/accounts.h"
#include "server/store/bank.h"
#include "server/store/database.h"
#include "server/store/transfers.h"
#include "server/store/vault.h"
#include "server_cases.h"
#include "traffic_kinds.h"

namespace pomvale::server::test {
namespace {

using namespace protocol;
using namespace protocol::market;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using server::market::Hundredths;

constexpr std::string_view kRoomType = kFastGamesRoomType;
/// The four who bet, one on each horse, and bid in turn; everybody else in the room walks and chats.
constexpr int kPlayers = kRaceBettors;
constexpr Hundredths kOpeningCash = 10'000 * bank::kCents;
constexpr Number kStake = 1;
/// Each auction takes this many bids, one every `kBidPause` after the last one was heard, each a TC above it.
constexpr int kBidsPerAuction = 8;
constexpr auto kBidPause = 300ms;
/// The pace of the bench's rooms; the steps between are the game's.
constexpr auto kAuctionWait = kFastGames.auction.betweenAuctions;
constexpr auto kSoldAfterLastBid = kFastGames.auction.soldAfterLastBid;
constexpr auto kUnsoldAfter = kFastGames.auction.unsoldAfter;
constexpr auto kAuctioneerArrives = 3s, kAuctioneerLeaves = 3s;
constexpr auto kPreparingTime = kFastGames.race.preparing;
constexpr auto kRaceRunning = std::chrono::milliseconds(kRaceStarterMillis + kRaceStepMillis * kRaceSteps + 100);
/// The rooms place their first bets one after another over this time, as rooms that opened at different times would:
/// a race and its countdown take the same time in every room, so rooms that started together would stay in step.
constexpr auto kFirstBetsSpread = 10s;
/// New rounds and bids start for this long; then the games may finish what they began.
constexpr auto kPlayTime = 60s;
constexpr auto kFinishTime = 45s;
/// What is still on its way when every room has come to rest.
constexpr auto kDrainTime = 500ms;
constexpr int kGameThreads = 2;

double msSince(Clock::time_point then, Clock::time_point now = Clock::now()) {
    return std::chrono::duration<double, std::milli>(now - then).count();
}

/// The kinds of broadcast that every player of a room must hear as often as the others.
enum Heard { Countdown, Preparing, Run, Results, Reset, Opening, PutUp, Bid, Sold, Ended, kHeardKinds };

struct Player {
    Talker talker;
    Integer id = 0;
    std::string name;
    /// When each broadcast of each kind arrived.
    std::array<std::vector<Clock::time_point>, kHeardKinds> heard;
};

/// What the bench measured, gathered over all rooms.
struct Measures {
    std::vector<double> bidMs, betMs;
    /// Of the broadcasts that a timer sends, and of those that follow a timer once the store has settled the bets or
    /// the sale.
    std::vector<double> lateMs, settledLateMs;
    int racesRun = 0, auctionsSold = 0, auctionsUnsold = 0, refusals = 0;
    Hundredths soldFor = 0;

    void add(const Measures& other) {
        bidMs.insert(bidMs.end(), other.bidMs.begin(), other.bidMs.end());
        betMs.insert(betMs.end(), other.betMs.begin(), other.betMs.end());
        lateMs.insert(lateMs.end(), other.lateMs.begin(), other.lateMs.end());
        settledLateMs.insert(settledLateMs.end(), other.settledLateMs.begin(), other.settledLateMs.end());
        racesRun += other.racesRun;
        auctionsSold += other.auctionsSold;
        auctionsUnsold += other.auctionsUnsold;
        refusals += other.refusals;
        soldFor += other.soldFor;
    }
};

/// One room's four players, who keep its race and its auction going. The first of them watches the room's schedule:
/// each broadcast is timed against the one that set it going, as heard by the same client.
class GameRoom {
public:
    explicit GameRoom(std::vector<Player> players) : players_(std::move(players)) {}

    std::vector<Player>& players() { return players_; }
    /// When the room last came to rest after its players stopped starting games.
    Clock::time_point restedAt;
    /// When its first round of bets is placed.
    Clock::time_point firstBetsAt;
    const Measures& measures() const { return measures_; }

    /// Starts what is due: a round of bets, or the next bid.
    void act(Clock::time_point now, bool playing) {
        if (race_ == Race::Idle && playing && now >= firstBetsAt) placeBets(now);
        if (nextBidAt_ && now >= *nextBidAt_) {
            nextBidAt_.reset();
            bid(now);
        }
        playing_ = playing;
    }

    void hear(int seat, const Message& message, Clock::time_point now) {
        Player& player = players_[seat];
        const bool watcher = seat == 0;
        const auto heard = [&](Heard kind) { player.heard[kind].push_back(now); };
        if (const auto stats = kRaceStats.read(message); stats && watcher && race_ == Race::Betting) {
            // The first report of each new count of bets times one bet: the room's four were sent together.
            const int count = static_cast<int>(std::get<0>(*stats));
            if (count > betsHeard_) {
                for (; betsHeard_ < count; ++betsHeard_) measures_.betMs.push_back(msSince(betsSentAt_, now));
            }
        } else if (const auto left = kRaceCountdown.read(message)) {
            heard(Countdown);
            if (!watcher) return;
            const int seconds = static_cast<int>(std::get<0>(*left));
            if (race_ != Race::Counting) {
                race_ = Race::Counting;
                countdownAt_ = now, countdownFrom_ = seconds;
            } else {
                late(now, countdownAt_ + std::chrono::seconds(countdownFrom_ - seconds));
            }
        } else if (message == kRacePreparing()) {
            heard(Preparing);
            if (!watcher) return;
            late(now, countdownAt_ + std::chrono::seconds(countdownFrom_));
            preparedAt_ = now;
        } else if (message.type == kRaceRun.type) {
            heard(Run);
            if (!watcher) return;
            late(now, preparedAt_ + kPreparingTime);
            race_ = Race::Running;
            ranAt_ = now;
        } else if (message.type == kRaceResults.type) {
            heard(Results);
            if (watcher) settledLate(now, ranAt_ + kRaceRunning);
            if (++resultsHeard_ == kPlayers) {
                ++measures_.racesRun;
                race_ = Race::Closing;
            }
        } else if (message == kRaceReset()) {
            if (race_ == Race::Betting || race_ == Race::Counting) {
                ++measures_.refusals;  // a refused bet
            } else if (race_ == Race::Closing) {
                heard(Reset);
                if (++resetsHeard_ == kPlayers) race_ = Race::Idle;
            }
        } else if (message == kAuctionStart()) {
            heard(Opening);
            if (!watcher) return;
            if (endedAt_) late(now, *endedAt_ + kAuctionWait);
            auction_ = Auction::Opening;
            openedAt_ = now;
        } else if (const auto state = kAuctionState.read(message)) {
            heard(PutUp);
            if (!watcher) return;
            // An auction that opened before the run, while the players were arriving, is not timed.
            if (openedAt_) late(now, *openedAt_ + kAuctioneerArrives);
            openedAt_.reset();
            lastBidAt_ = now;
            auction_ = Auction::Bidding;
            standing_ = 0;
            bidsMade_ = 0;
            if (playing_) bid(now);
        } else if (const auto bid = kBid.read(message)) {
            heard(Bid);
            const auto [bidder, amount] = *bid;
            if (watcher) lastBidAt_ = now;
            // Timed at the one whose turn comes next, and who bids again after a pause.
            if (seat != nextBidder() || bidder == player.id) return;
            if (const auto sent = bidsSentAt_.find(amount); sent != bidsSentAt_.end()) {
                measures_.bidMs.push_back(msSince(sent->second, now));
                bidsSentAt_.erase(sent);
            }
            standing_ = amount;
            if (playing_ && bidsMade_ < kBidsPerAuction) nextBidAt_ = now + kBidPause;
        } else if (message == kBidRefused()) {
            ++measures_.refusals;
        } else if (const auto sold = kAuctionSold.read(message)) {
            heard(Sold);
            if (!watcher) return;
            settledLate(now, lastBidAt_ + kSoldAfterLastBid);
            measures_.soldFor += std::get<2>(*sold) * bank::kCents;
            ++measures_.auctionsSold;
            auction_ = Auction::Sold;
            soldAt_ = now;
        } else if (kAuctionEnd.read(message)) {
            heard(Ended);
            if (!watcher) return;
            if (auction_ == Auction::Sold) {
                late(now, soldAt_ + kAuctioneerLeaves);
            } else if (auction_ == Auction::Bidding) {
                late(now, lastBidAt_ + kUnsoldAfter);
                ++measures_.auctionsUnsold;
            }
            auction_ = Auction::Waiting;
            endedAt_ = now;
        }
    }

    /// Nothing under way that moves trade cash: no race between its bets and its reset, no auction with a bid
    /// that is not yet sold. An auction without bids may go on: it ends unsold.
    bool atRest() const {
        const bool bidding = (auction_ == Auction::Bidding && bidsMade_ > 0) || auction_ == Auction::Sold;
        return race_ == Race::Idle && !bidding && !nextBidAt_;
    }

    /// What the players missed of the broadcasts that any of them heard before `cut`, and what all should have heard.
    std::pair<int, int> missedAndExpected(Clock::time_point cut) const {
        int missed = 0, expected = 0;
        for (int kind = 0; kind < kHeardKinds; ++kind) {
            std::ptrdiff_t sent = 0;
            for (const Player& player : players_)
                sent = std::max(sent, std::ranges::count_if(player.heard[kind], [&](auto at) { return at < cut; }));
            for (const Player& player : players_)
                missed += static_cast<int>(std::max<std::ptrdiff_t>(0, sent - std::ssize(player.heard[kind])));
            expected += static_cast<int>(sent) * kPlayers;
        }
        return {missed, expected};
    }

private:
    enum class Race { Idle, Betting, Counting, Running, Closing };
    enum class Auction { Waiting, Opening, Bidding, Sold };

    static void send(Player& player, Message message) {
        player.talker.client.socket.send(encode(Request{player.talker.room, std::move(message)}));
    }

    void late(Clock::time_point now, Clock::time_point due) { measures_.lateMs.push_back(msSince(due, now)); }
    void settledLate(Clock::time_point now, Clock::time_point due) {
        measures_.settledLateMs.push_back(msSince(due, now));
    }

    int nextBidder() const { return bidsMade_ % kPlayers; }

    void placeBets(Clock::time_point now) {
        race_ = Race::Betting;
        betsHeard_ = resultsHeard_ = resetsHeard_ = 0;
        betsSentAt_ = now;
        for (Player& player : players_) {
            send(player, kPlayRaceTable());
            send(player, kPlaceRaceBet(&player - players_.data(), kStake));
        }
    }

    void bid(Clock::time_point now) {
        if (auction_ != Auction::Bidding) return;
        const Integer amount = standing_ + 1;
        Player& bidder = players_[nextBidder()];
        // The bidding window opens at a bidder's first bid of the auction, and stays open.
        if (bidsMade_ < kPlayers) send(bidder, kStartBidding());
        ++bidsMade_;
        bidsSentAt_[amount] = now;
        send(bidder, kPlaceBid(amount));
    }

    std::vector<Player> players_;
    Measures measures_;
    bool playing_ = true;

    Race race_ = Race::Idle;
    Clock::time_point betsSentAt_, countdownAt_, preparedAt_, ranAt_;
    int countdownFrom_ = 0, betsHeard_ = 0, resultsHeard_ = 0, resetsHeard_ = 0;

    Auction auction_ = Auction::Waiting;
    Clock::time_point lastBidAt_, soldAt_;
    std::optional<Clock::time_point> openedAt_, endedAt_, nextBidAt_;
    Integer standing_ = 0;
    int bidsMade_ = 0;
    std::map<Integer, Clock::time_point> bidsSentAt_;
};

/// Reads what has come for the player, and hands each message of its room to the room.
void readAll(GameRoom& room, int seat, Clock::time_point now) {
    Player& player = room.players()[seat];
    WebSocket& socket = player.talker.client.socket;
    while (const auto bytes = socket.takeBuffered()) {
        const Response response = decodeResponse(*bytes).value();
        const auto* message = std::get_if<Message>(&response.body);
        if (message && response.id == player.talker.room) room.hear(seat, *message, now);
    }
}

/// Plays a share of the rooms: new rounds and bids until `playUntil`, then until every room is at rest and what was
/// sent before has had time to arrive, at the latest by `giveUpAt`. The loop never sleeps, so that waking up is not
/// measured. False if a room never came to rest.
bool playRooms(std::span<GameRoom*> rooms, Clock::time_point playUntil, Clock::time_point giveUpAt,
               const cpu_set_t& cores) {
    pthread_setaffinity_np(pthread_self(), sizeof cores, &cores);
    const int poller = epoll_create1(EPOLL_CLOEXEC);
    struct Seat {
        GameRoom* room;
        int seat;
    };
    std::vector<Seat> seats;
    seats.reserve(rooms.size() * kPlayers);
    for (GameRoom* room : rooms) {
        for (int seat = 0; seat < kPlayers; ++seat) {
            seats.push_back({room, seat});
            epoll_event event{.events = EPOLLIN, .data = {.ptr = &seats.back()}};
            epoll_ctl(poller, EPOLL_CTL_ADD, room->players()[seat].talker.client.socket.stream.descriptor(), &event);
            readAll(*room, seat, Clock::now());
        }
    }
    std::optional<Clock::time_point> restedAt;
    bool rested = false;
    for (Clock::time_point now = Clock::now(); now < giveUpAt; now = Clock::now()) {
        const bool playing = now < playUntil;
        for (GameRoom* room : rooms) room->act(now, playing);
        epoll_event events[64];
        const int ready = epoll_wait(poller, events, std::size(events), 0);
        for (int i = 0; i < ready; ++i) {
            const auto* seat = static_cast<Seat*>(events[i].data.ptr);
            if (!seat->room->players()[seat->seat].talker.client.socket.stream.read()) throw Disconnected();
            readAll(*seat->room, seat->seat, Clock::now());
        }
        if (playing) continue;
        if (!restedAt && std::ranges::all_of(rooms, [](const GameRoom* room) { return room->atRest(); }))
            restedAt = now;
        if (restedAt && now - *restedAt > kDrainTime) {
            rested = true;
            break;
        }
    }
    close(poller);
    if (rested) {
        for (GameRoom* room : rooms) room->restedAt = *restedAt;
    }
    return rested;
}

/// Gives each player a bank account with the opening cash, straight in the store as the operator's commands do.
void openAccounts(const MeasuredServer& server, const std::vector<std::string>& names) {
    {
        Operator bank(Options{.dataDir = server.dataDir(), .waitForDisk = false});
        for (const std::string& name : names) bank.setCoins(name, protocol::market::bank::kCreationFee);
    }
    Database database{server.dataDir(), false};
    database.transact([&] {
        Transaction tx{database, std::time(nullptr)};
        for (const std::string& name : names) {
            const AccountId account = accounts::find(tx, name)->id;
            vault::change(tx, account, {.coins = -protocol::market::bank::kCreationFee},
                          protocol::market::bank::kCreationFeeReason);
            bank::open(tx, account, name, "1234");
            vault::change(tx, account, {.tradeCash = kOpeningCash}, "Deposit");
        }
    });
}

/// The players' trade cash after the run, and what is still held of it.
std::pair<Hundredths, Hundredths> cashAndHeld(const MeasuredServer& server, const std::vector<std::string>& names) {
    Database database{server.dataDir(), false};
    Hundredths cash = 0, held = 0;
    database.transact([&] {
        Transaction tx{database, std::time(nullptr)};
        for (const std::string& name : names) {
            const AccountId account = accounts::find(tx, name)->id;
            cash += vault::tradeCash(tx, account);
            held += transfers::held(tx, account, transfers::Asset::tradeCash());
        }
    });
    return {cash, held};
}

/// Logs the four players of each room in, gives them their cash and walks them to the race table.
std::vector<GameRoom> gatherPlayers(const MeasuredServer& server, int rooms) {
    const auto nameOf = [](int room, int seat) { return fmt::format("benchbettor{}_{}", room, seat); };
    std::vector<std::optional<Client>> clients(static_cast<std::size_t>(rooms) * kPlayers);
    {
        std::vector<std::jthread> threads;
        for (int t = 0; t < kSetupThreads; ++t) {
            threads.emplace_back([&, t] {
                for (std::size_t c = t; c < clients.size(); c += kSetupThreads)
                    clients[c].emplace(server.player(nameOf(static_cast<int>(c) / kPlayers, c % kPlayers)));
            });
        }
    }
    std::vector<std::string> names;
    for (std::size_t c = 0; c < clients.size(); ++c)
        names.push_back(nameOf(static_cast<int>(c) / kPlayers, c % kPlayers));
    openAccounts(server, names);

    const auto& square = *catalog::market::marketMap(0);
    const auto table = catalog::market::walkTarget(*square.object(catalog::market::ObjectType::RaceTable, 0),
                                                   square.offsetOf(catalog::market::ObjectType::RaceTable));
    std::vector<std::optional<GameRoom>> made(rooms);
    {
        std::vector<std::jthread> threads;
        for (int t = 0; t < kSetupThreads; ++t) {
            threads.emplace_back([&, t] {
                for (int room = t; room < rooms; room += kSetupThreads) {
                    std::vector<Player> players;
                    players.reserve(kPlayers);
                    for (int seat = 0; seat < kPlayers; ++seat) {
                        Client& client = *clients[room * kPlayers + seat];
                        client.joinCoreRoom();
                        const Channel channel =
                            client.join({fmt::format("benchgames{}", room), std::string(kRoomType)});
                        const Integer id = readJoined(client.next(channel)).value().ownId;
                        client.send(channel, kRunTo(std::lround(table.x), std::lround(table.y)));
                        client.send(channel, kDoneRun(std::lround(table.x), std::lround(table.y)));
                        players.push_back({{std::move(client), channel}, id, nameOf(room, seat), {}});
                    }
                    made[room].emplace(std::move(players));
                }
            });
        }
    }
    std::vector<GameRoom> all;
    for (auto& room : made) all.push_back(std::move(*room));
    return all;
}

}  // namespace

/// Market rooms of `clients / rooms` members, each running its race and auction at the bench's pace: four players
/// bet on every race and bid in turn in every auction, the others walk every 2 s and chat every 10 s. Timed: a bid to
/// its "bd" at the next bidder, a round of bets to their "rtu"s, the chat to the room, and each broadcast of the
/// race and the auction against the one that set it going. Fails if a player missed a broadcast that another heard,
/// a bet or bid was refused, a room did not finish its games, or the players' trade cash does not add up.
/// Goal: none of its own; p99 beside the mixed case's 5 ms.
void serverMarketGames(benchmark::State& state) {
    allowManySockets();
    const MeasuredServer server;
    const int rooms = std::max(1, static_cast<int>(state.range(0)));
    const int perRoom = std::clamp(static_cast<int>(state.range(1)) / rooms, kPlayers, kMarketRoomSize);
    const int walkersPerRoom = perRoom - kPlayers;

    std::vector<GameRoom> gameRooms = gatherPlayers(server, rooms);
    std::vector<std::string> names;
    for (GameRoom& room : gameRooms) {
        for (const Player& player : room.players()) names.push_back(player.name);
    }
    const Hundredths opening = cashAndHeld(server, names).first;
    // Walkers join rooms "benchgames0" and on, as many to a room, after the players.
    std::vector<Talker> walkers = walkersPerRoom > 0 ? server.talkers(walkersPerRoom * rooms, walkersPerRoom,
                                                                      "benchgames", std::string(kRoomType))
                                                     : std::vector<Talker>{};
    for (Talker& walker : walkers) walker.client.take(walker.room);
    for (GameRoom& room : gameRooms) {
        for (Player& player : room.players()) player.talker.client.take(player.talker.room);
    }

    for (auto _ : state) {
        const MeasuredServer::CpuTime cpuBefore = server.cpuTime();
        const auto start = Clock::now();
        const RoomTraffic chat = marketChat(walkersPerRoom);
        const Load loads[] = {{chat, walkers}, {kMarketWalks, walkers}};
        auto walking = std::async(std::launch::async, [&] {
            return walkers.empty() ? Delays{} : play(loads, kPlayTime, server.clientCores());
        });
        std::vector<GameRoom*> all;
        for (GameRoom& room : gameRooms) {
            room.firstBetsAt =
                start + std::chrono::milliseconds(kFirstBetsSpread) * std::ssize(all) / std::ssize(gameRooms);
            all.push_back(&room);
        }
        std::vector<std::future<bool>> parts;
        for (int t = 0; t < kGameThreads; ++t) {
            const std::span<GameRoom*> share = std::span(all).subspan(
                all.size() * t / kGameThreads, all.size() * (t + 1) / kGameThreads - all.size() * t / kGameThreads);
            parts.push_back(std::async(std::launch::async, playRooms, share, start + kPlayTime,
                                       start + kPlayTime + kFinishTime, std::cref(server.clientCores())));
        }
        bool finished = true;
        for (auto& part : parts) finished = part.get() && finished;
        const Delays chatDelays = walking.get();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        const auto [cpuSpent, threadSpent] = server.cpuTime().since(cpuBefore);

        Measures measured;
        int missed = 0, expected = 0, idle = 0;
        for (const GameRoom& room : gameRooms) {
            measured.add(room.measures());
            // Every broadcast heard before the room came to rest has reached all of its players.
            const auto [roomMissed, roomExpected] = room.missedAndExpected(room.restedAt);
            missed += roomMissed, expected += roomExpected;
            if (room.measures().racesRun == 0 || room.measures().auctionsSold == 0) ++idle;
        }
        for (auto* times : {&measured.bidMs, &measured.betMs, &measured.lateMs, &measured.settledLateMs})
            std::ranges::sort(*times);
        const auto [cash, held] = cashAndHeld(server, names);

        state.counters["rooms"] = rooms;
        state.counters["clients"] = rooms * perRoom;
        state.counters["bid_median_ms"] = percentile(measured.bidMs, 50);
        state.counters["bid_p99_ms"] = percentile(measured.bidMs, 99);
        state.counters["bet_p99_ms"] = percentile(measured.betMs, 99);
        state.counters["late_median_ms"] = percentile(measured.lateMs, 50);
        state.counters["late_p99_ms"] = percentile(measured.lateMs, 99);
        state.counters["settled_late_p99_ms"] = percentile(measured.settledLateMs, 99);
        state.counters["chat_median_ms"] = chatDelays.medianMs;
        state.counters["chat_p99_ms"] = chatDelays.p99Ms;
        state.counters["races"] = measured.racesRun;
        state.counters["auctions"] = measured.auctionsSold;
        state.counters["bids"] = static_cast<double>(measured.bidMs.size());
        state.counters["broadcasts"] = expected;
        state.counters["delivered"] =
            std::min(walkers.empty() ? 1.0 : chatDelays.deliveredShare,
                     expected == 0 ? 0.0 : 1.0 - static_cast<double>(missed) / static_cast<double>(expected));
        state.counters["server_cpu"] = cpuSpent / seconds;
        state.counters["busiest_thread_cpu"] = threadSpent / seconds;

        std::string fault;
        if (!finished)
            fault = "a room's race or auction never finished";
        else if (idle > 0)
            fault = fmt::format("{} rooms finished no race or sold nothing", idle);
        else if (missed > 0)
            fault = fmt::format("{} of {} race and auction messages were missed", missed, expected);
        else if (!walkers.empty() && chatDelays.deliveredShare < 1)
            fault = fmt::format("only {:.2f}% of the chat arrived in time", 100 * chatDelays.deliveredShare);
        else if (measured.refusals > 0)
            fault = fmt::format("{} bets or bids were refused", measured.refusals);
        else if (held != 0 || cash != opening - measured.soldFor)
            fault = fmt::format("the players hold {} hundredths of TC and {} are still held, where {} were expected",
                                cash, held, opening - measured.soldFor);
        if (!fault.empty()) {
            // The counters are not shown beside an error, so it tells the main ones itself.
            state.SkipWithError(fmt::format("{} (bid p99 {:.1f} ms, lateness p99 {:.1f} ms, the server at {:.0f}% "
                                            "of a core)",
                                            fault, state.counters["bid_p99_ms"].value,
                                            state.counters["late_p99_ms"].value,
                                            100 * state.counters["server_cpu"].value)
                                    .c_str());
        }
    }
    state.counters["server_MiB"] = server.peakMemoryMiB();
}

}  // namespace pomvale::server::test
