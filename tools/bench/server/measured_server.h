// The server under load, as a process of its own held to one core for each of its threads that serve (the network
// thread and the I/O threads), with the clients on the other cores. Its database lies in the temporary folder: point
// TMPDIR at a real disk if that is in memory. `--clients=N` sets the number of clients of each of the server's
// benchmarks; a run that delivers less than every message in time fails.
#pragma once

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sched.h>

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "server/harness/child_process.h"
#include "server/harness/room_traffic.h"
#include "server/harness/temp_folder.h"

namespace pomvale::server::test {

inline constexpr int kMatchSize = 4;
/// The market's rooms hold up to this many.
inline constexpr int kMarketRoomSize = 40;
/// Clients are logged in and seated by this many threads at once, which lets the store commit them together. The server
/// hashes only this many passwords at once for one address, and turns more away as busy.
inline constexpr int kSetupThreads = 4;

/// The server's process on a core of its own. While it lives, this process keeps off that core.
class MeasuredServer {
public:
    /// The server's I/O threads. With one, the network thread serves the connections and the server has one core.
    static inline int ioThreads = 4;

    MeasuredServer();
    MeasuredServer(const MeasuredServer&) = delete;
    ~MeasuredServer();

    const cpu_set_t& clientCores() const { return clientCores_; }
    const std::filesystem::path& dataDir() const { return folder_.path(); }

    Client player(const std::string& name) const;

    /// Players who hold their core rooms, as games do, and share rooms of `roomSize`. A count that does not fill the
    /// last room is rounded down.
    std::vector<Talker> talkers(int count, int roomSize, std::string_view prefix = "relay",
                                std::string_view type = "relay") const;

    /// Players in full matches, all of whose first rounds are running on return.
    std::vector<Talker> racers(int matches) const;

    /// The server's CPU time so far, of the whole process and of each thread by its id.
    struct CpuTime {
        double process = 0;
        std::map<std::string, double> threads;
        /// Since `earlier`: the seconds of the whole process, and of the thread that was busiest meanwhile.
        std::pair<double, double> since(const CpuTime& earlier) const;
    };
    CpuTime cpuTime() const;

    double peakMemoryMiB() const;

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

private:
    cpu_set_t allCores_;
    std::vector<int> serverCores_;
    cpu_set_t clientCores_;
    TempFolder folder_;
    ChildProcess process_;
    std::string url_;
};

/// Plays the loads and reports what the clients saw and what the server spent; fails unless every message arrived.
void playAndReport(benchmark::State& state, const MeasuredServer& server, std::span<const Load> loads,
                   std::chrono::milliseconds duration);

/// The value at `percent` of sorted values; 0 for none.
double percentile(const std::vector<double>& sorted, std::size_t percent);

}  // namespace pomvale::server::test
