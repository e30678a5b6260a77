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
    /// `settings` are lines of the settings file, beside those shipped.
    explicit AttackedServer(const std::string& settings = {}) {
        std::ofstream(settingsFile_) << settings;
        url_ = process_.awaitUrl();
    }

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
    std::string settingsFile_ = folder_.path() / "server.toml";
    ChildProcess process_{kServerProgram,
                          {"--data", folder_.path().string(), "--config", settingsFile_, "--listen", "127.0.0.1:0"}};
    std::string url_;
};

double millisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Goal: an honest login from another address within 2 s while 250 sockets send logins as fast as they are answered.
/// Each of them makes a new account, which costs a hash: the server allows them as many as a botnet of many addresses
/// would have.
void serverLoginDuringFlood(benchmark::State& state) {
    allowManySockets();
    const AttackedServer server("new_accounts_per_address = 1000000\n");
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

/// Goal: the owner logs in every second on the first try while 50 other addresses send wrong passwords for her name,
/// one every tenth of a second; and one address makes no more than its accounts a day, however fast it asks.
void serverOwnerLoginDuringGuessing(benchmark::State& state) {
    const AttackedServer server;
    constexpr std::uint32_t kOwner = TcpStream::kLoopback + 100;
    Client(server.url(), kOwner).logIn("owner");
    int ownerLogins = 0, ownerRefused = 0, checkedGuesses = 0;
    for (auto _ : state) {
        std::vector<Client> strangers;
        for (int n = 0; n < 50; ++n) strangers.emplace_back(server.url(), TcpStream::kLoopback + 1 + n);
        const auto start = Clock::now();
        for (int tenth = 0; Clock::now() - start < std::chrono::seconds(state.range(0)); ++tenth) {
            const auto guess = strangers[tenth % strangers.size()].errorOf(Login{"pomvale", "owner", "guess"});
            checkedGuesses += guess.type == "Wrong password";
            if (tenth % 10 == 0) {
                ++ownerLogins;
                ownerRefused += !Client(server.url(), kOwner).errorOf(Login{"pomvale", "owner", "secret"}).type.empty();
            }
            std::this_thread::sleep_until(start + tenth * 100ms + 100ms);
        }
    }
    int accountsMade = 0;
    for (int n = 0; n < 20; ++n) {
        accountsMade +=
            Client(server.url(), kOwner + 1).errorOf(Login{"pomvale", "new" + std::to_string(n), "pw"}).type.empty();
    }
    state.counters["owner_logins"] = ownerLogins;
    state.counters["owner_refused"] = ownerRefused;
    state.counters["checked_guesses"] = checkedGuesses;
    state.counters["accounts_of_20"] = accountsMade;
}
BENCHMARK(serverOwnerLoginDuringGuessing)->Arg(60)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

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
