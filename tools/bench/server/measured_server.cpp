/*
 * Runs the server as a child process on cores of its own and measures what it spends under load.
 * Construction picks the quietest cores, starts the server with them and moves the calling thread
 * to the others; the player helpers then log clients in and seat them in rooms, and playAndReport
 * plays the loads between two readings of the server's CPU time. CPU and memory figures are read
 * from /proc under the server's process id, so the work of the clients in this process stays out
 * of them.
 */
#include "measured_server.h"

#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "protocol/rooms/match.h"
#include "server/harness/booking_desk.h"

namespace pomvale::server::test {
namespace {

using namespace protocol;
using namespace std::chrono_literals;

// The cores that the calling thread may run on, which can be fewer than the machine has, as under
// taskset.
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
        // The line that begins with "cpu " sums the cores, and its first number would be misread
        // as a core's.
        if (!line.starts_with("cpu") || line.starts_with("cpu ")) continue;
        std::istringstream fields(line.substr(3));
        std::size_t core = 0;
        double user = 0, nice = 0, system = 0, idleNow = 0;
        fields >> core >> user >> nice >> system >> idleNow;
        // The index is the core's number: one that the file leaves out, such as an offline core,
        // stays at 0 and the later ones keep their places.
        idle.resize(std::max(idle.size(), core + 1));
        idle[core] = idleNow;
    }
    return idle;
}

/// The `count` cores that have been idle the longest in a short look, so that the server shares its cores with as
/// little else as this machine allows.
std::vector<int> quietestCores(const cpu_set_t& cores, int count) {
    // The ticks count from boot, so only the difference between two readings tells how idle a core
    // is now.
    const std::vector<double> before = idleTicks();
    std::this_thread::sleep_for(500ms);
    const std::vector<double> after = idleTicks();
    std::vector<std::pair<double, int>> idle;
    for (int core = 0; core < std::ssize(after) && core < std::ssize(before); ++core) {
        if (CPU_ISSET(core, &cores)) idle.emplace_back(after[core] - before[core], core);
    }
    // Most idle first; between equals, the higher core number wins.
    std::ranges::sort(idle, std::greater{});
    std::vector<int> quietest;
    for (int i = 0; i < count && i < std::ssize(idle); ++i) quietest.push_back(idle[i].second);
    // Keeps the list from being empty, so that the server's argument names at least one core.
    if (quietest.empty()) quietest.push_back(0);
    return quietest;
}

std::string listOf(const std::vector<int>& cores) {
    std::string list;
    for (const int core : cores) list += (list.empty() ? "" : ",") + std::to_string(core);
    return list;
}

/// The CPU time that a process or thread has used, from its `stat` file.
double cpuSecondsIn(const std::filesystem::path& statFile) {
    std::ifstream in(statFile);
    const std::string line((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The name stands in parentheses and may itself hold spaces or parentheses, so the fields are
    // counted from the last one. A thread that ended before its file was read gives no text, and
    // counts as 0.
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

}  // namespace

// The members are initialised in the order the class declares them, which matters here: the
// process needs the folder and the core list, and the URL needs the process. With 4 I/O threads
// the server gets 5 cores, with one just 1. The child starts before this thread's cores are
// narrowed, or it would inherit a mask without its own cores.
MeasuredServer::MeasuredServer()
    : allCores_(allowedCores()),
      serverCores_(quietestCores(allCores_, ioThreads == 1 ? 1 : ioThreads + 1)),
      clientCores_(allCores_),
      process_(RELAY_SERVER_PROGRAM, {folder_.path(), listOf(serverCores_), std::to_string(ioThreads)}),
      url_(process_.awaitUrl()) {
    for (const int core : serverCores_) CPU_CLR(core, &clientCores_);
    // When the server's cores are all there are, the clients share them, as an empty mask would be
    // refused.
    if (CPU_COUNT(&clientCores_) == 0) clientCores_ = allowedCores();
    // Threads started from this one later inherit the mask, those of inParallel among them.
    pthread_setaffinity_np(pthread_self(), sizeof clientCores_, &clientCores_);
}

// Gives the cores back to the thread that runs this, so the object should be destroyed on the
// thread that made it; otherwise that one stays narrowed.
MeasuredServer::~MeasuredServer() {
    pthread_setaffinity_np(pthread_self(), sizeof allCores_, &allCores_);
}

Client MeasuredServer::player(const std::string& name) const {
    // The server hashes a few passwords at once for one address, which all of these clients share, and turns more
    // away as busy: a setup that logs in from more threads than that tries again.
    constexpr int kTries = 100;
    for (int tried = 1;; ++tried) {
        try {
            Client client(url_);
            client.logIn(name);
            return client;
        } catch (const std::runtime_error& refused) {
            // Only a refusal that says "busy" is worth another try; other errors go straight to
            // the caller, as does the hundredth refusal, after about a second of pauses.
            if (tried == kTries || std::string_view(refused.what()).find("busy") == std::string_view::npos) throw;
            std::this_thread::sleep_for(10ms);
        }
    }
}

std::vector<Talker> MeasuredServer::talkers(int count, int roomSize, std::string_view prefix,
                                            std::string_view type) const {
    // The result runs room by room and seat by seat, so talker i has seat i % roomSize. A count of
    // 90 with rooms of 40 makes 2 rooms and 80 talkers. Names follow the same numbers, as in
    // "benchtrade0_1", and serverFaceToFaceTrades relies on both.
    return inParallel(count / roomSize, [&](int room, std::vector<Talker>& made) {
        for (int seat = 0; seat < roomSize; ++seat) {
            Client client = player(fmt::format("{}{}_{}", prefix, room, seat));
            client.joinCoreRoom();
            const Channel channel = client.join({fmt::format("{}{}", prefix, room), std::string(type)});
            made.push_back({std::move(client), channel});
        }
    });
}

std::vector<Talker> MeasuredServer::racers(int matches) const {
    std::vector<Talker> racers = inParallel(matches, [&](int match, std::vector<Talker>& made) {
        const std::string matchId = fmt::format("publicgame_{}", match);
        // A setup thread makes several matches into the same vector, so this match's seats begin
        // where the last one's ended.
        const std::size_t first = made.size();
        for (int seat = 0; seat < kMatchSize; ++seat) {
            Client client = player(fmt::format("racer{}_{}", match, seat));
            client.joinCoreRoom();
            const Channel desk = client.join({fmt::format("desk{}", match), std::string(BookingDesk::kRoomType)});
            made.push_back({std::move(client), desk});
        }
        // The first seat books the match for the others, before any of them joins its room.
        made[first].client.send(made[first].room, BookingDesk::kBook(matchId, "battle"));
        for (std::size_t i = first; i < made.size(); ++i) {
            auto& [client, room] = made[i];
            // The talker's room changes from the desk to the match, where the wait below and the
            // later traffic take place.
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

MeasuredServer::CpuTime MeasuredServer::cpuTime() const {
    const std::filesystem::path process = "/proc/" + std::to_string(process_.id());
    CpuTime time{.process = cpuSecondsIn(process / "stat")};
    for (const auto& thread : std::filesystem::directory_iterator(process / "task")) {
        time.threads[thread.path().filename().string()] = cpuSecondsIn(thread.path() / "stat");
    }
    return time;
}

// A thread that started after the earlier reading counts from 0, and one that has ended since is
// left out of the busiest. Threads at 3 s and 5 s that were at 1 s and 4 s before give 2 s.
std::pair<double, double> MeasuredServer::CpuTime::since(const CpuTime& earlier) const {
    double busiest = 0;
    for (const auto& [thread, seconds] : threads) {
        const auto before = earlier.threads.find(thread);
        busiest = std::max(busiest, seconds - (before == earlier.threads.end() ? 0 : before->second));
    }
    return {process - earlier.process, busiest};
}

double MeasuredServer::peakMemoryMiB() const {
    std::ifstream status("/proc/" + std::to_string(process_.id()) + "/status");
    // The peak resident size over the process's whole life, setup included, in KiB: 153600 gives
    // 150 MiB. Without the field the result is 0.
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kib = 0;
    status >> kib;
    return kib / 1024;
}

void playAndReport(benchmark::State& state, const MeasuredServer& server, std::span<const Load> loads,
                   std::chrono::milliseconds duration) {
    for (auto _ : state) {
        const MeasuredServer::CpuTime cpuBefore = server.cpuTime();
        const auto start = std::chrono::steady_clock::now();
        const Delays delays = play(loads, duration, server.clientCores());
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const auto [cpuSpent, threadSpent] = server.cpuTime().since(cpuBefore);
        state.counters["median_ms"] = delays.medianMs;
        state.counters["p99_ms"] = delays.p99Ms;
        state.counters["deliveries"] = static_cast<double>(delays.deliveries);
        state.counters["delivered"] = delays.deliveredShare;
        // What missed the end: came late, or never came (as to peers that the server dropped).
        state.counters["late"] = static_cast<double>(delays.late);
        state.counters["lost"] = static_cast<double>(delays.lost);
        state.counters["disconnected"] = static_cast<double>(delays.disconnected);
        state.counters["send_lag_ms"] = delays.sendLagMs;
        // In cores: 30 CPU seconds over 20 s of play give 1.5, which the message below prints as
        // 150%.
        state.counters["server_cpu"] = cpuSpent / seconds;
        state.counters["busiest_thread_cpu"] = threadSpent / seconds;
        // How near the server runs to what the system allows: compare with a small write's cost.
        state.counters["deliveries_per_core_s"] = static_cast<double>(delays.deliveries) / std::max(cpuSpent, 1e-9);
        state.counters["io_threads"] = MeasuredServer::ioThreads;
        if (delays.deliveredShare < 1) {
            // The counters are not shown beside an error, so it tells the main ones itself.
            state.SkipWithError(
                fmt::format("only {:.2f}% of the messages arrived in time (p99 {:.1f} ms, the server at "
                            "{:.0f}% of a core, its busiest thread at {:.0f}%); {} came late and {} never, {} "
                            "connections were dropped, and the clients sent up to {:.0f} ms behind their schedule",
                            100 * delays.deliveredShare, delays.p99Ms, 100 * state.counters["server_cpu"],
                            100 * state.counters["busiest_thread_cpu"], delays.late, delays.lost, delays.disconnected,
                            delays.sendLagMs)
                    .c_str());
        }
    }
    state.counters["server_MiB"] = server.peakMemoryMiB();
}

// The values must be in ascending order and the percent below 100, since 100 would index past the
// end. Of 200 values, the 99th percentile is the one at index 198.
double percentile(const std::vector<double>& sorted, std::size_t percent) {
    return sorted.empty() ? 0 : sorted[sorted.size() * percent / 100];
}

}  // namespace pomvale::server::test
