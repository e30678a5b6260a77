// The real server under attack, as a process of its own with its settings as shipped: how an honest player fares
// meanwhile, and what the attack costs the server. What the checks of "addcoins" cost shows in serverVaultChanges.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "server/harness/child_process.h"
#include "server/harness/client.h"
#include "server/harness/room_traffic.h"
#include "server/harness/temp_folder.h"

namespace pomvale::server::test {
namespace {

using namespace protocol;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// An attacker's sockets, spread over a few loopback addresses as a small botnet's would be.
constexpr int kAttackAddresses = 5;

std::uint32_t attackAddress(int socket) {
    return TcpStream::kLoopback + 1 + static_cast<std::uint32_t>(socket % kAttackAddresses);
}

class AttackedServer {
public:
    AttackedServer() = default;

    const std::string& url() const { return url_; }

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
    ChildProcess process_{kServerProgram, {"--data", folder_.path().string(), "--listen", "127.0.0.1:0"}};
    std::string url_ = process_.awaitUrl();
};

double millisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Goal: an honest login from another address within 2 s while 250 sockets send logins as fast as they are answered.
void serverLoginDuringFlood(benchmark::State& state) {
    allowManySockets();
    const AttackedServer server;
    const int sockets = static_cast<int>(state.range(0));
    std::atomic<int> floodLogins = 0;
    std::vector<std::jthread> flood;
    for (int i = 0; i < sockets; ++i) {
        flood.emplace_back([&, i](std::stop_token stop) {
            for (int round = 0; !stop.stop_requested(); ++round) {
                try {
                    Client bot(server.url(), attackAddress(i));
                    bot.errorOf(Login{"pomvale", "bot" + std::to_string(i) + "x" + std::to_string(round), "pw"});
                    ++floodLogins;
                } catch (const std::exception&) {
                    std::this_thread::sleep_for(10ms);
                }
            }
        });
    }
    std::this_thread::sleep_for(2s);  // the flood at full strength
    std::vector<double> times;
    for (auto _ : state) {
        for (int login = 0; login < 10; ++login) {
            const auto start = Clock::now();
            Client(server.url(), TcpStream::kLoopback + 100).logIn("honest" + std::to_string(login));
            times.push_back(millisSince(start));
        }
    }
    std::ranges::sort(times);
    state.counters["honest_median_ms"] = times[times.size() / 2];
    state.counters["honest_max_ms"] = times.back();
    state.counters["flood_logins"] = floodLogins.load();
    flood.clear();
}
BENCHMARK(serverLoginDuringFlood)->Arg(250)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// Goal: under 100 MiB with 200 uploads of 4 MB that send all but their last byte and then stall.
void serverMemoryWithStalledUploads(benchmark::State& state) {
    const AttackedServer server;
    const auto uploads = static_cast<int>(state.range(0));
    constexpr std::size_t kAnnounced = 4'000'000;
    std::vector<TcpStream> stalled;
    for (auto _ : state) {
        for (int i = 0; i < uploads; ++i) {
            TcpStream& stream = stalled.emplace_back(server.url(), attackAddress(i));
            stream.write("POST /levels/publish.php HTTP/1.1\r\nHost: localhost\r\nContent-Length: " +
                         std::to_string(kAnnounced) + "\r\n\r\nleveldata=");
            stream.write(std::string(kAnnounced - 1 - std::string_view("leveldata=").size(), 'a'));
        }
        std::this_thread::sleep_for(1s);
    }
    state.counters["server_MiB"] = server.peakMemoryMiB();
}
BENCHMARK(serverMemoryWithStalledUploads)->Arg(200)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace pomvale::server::test
