// What a small write to a socket on this machine costs the writer: the bound on the deliveries that one core makes,
// measured beside the server's figures. On loopback the writer's thread also does most of the receiving side's work.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <ctime>
#include <stdexcept>
#include <thread>
#include <vector>

#include "server_cases.h"

namespace pomvale::server::test {
namespace {

/// Receivers written to in turn, as a server writes to the members of a room.
constexpr int kReceivers = 64;
/// About a walk in a room, with its frame.
constexpr std::size_t kMessageBytes = 40;

double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Connected pairs of loopback TCP sockets: the writers' ends and the readers' ends.
struct SocketPairs {
    std::vector<int> writers, readers;

    SocketPairs() {
        const int listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener, 128) != 0 ||
            getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("cannot listen on loopback");
        }
        for (int i = 0; i < kReceivers; ++i) {
            const int writer = socket(AF_INET, SOCK_STREAM, 0);
            if (connect(writer, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
                throw std::runtime_error("cannot connect on loopback");
            }
            const int on = 1;
            setsockopt(writer, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            writers.push_back(writer);
            readers.push_back(accept(listener, nullptr, nullptr));
        }
        close(listener);
    }

    ~SocketPairs() {
        for (const int socket : writers) close(socket);
        for (const int socket : readers) close(socket);
    }
};

}  // namespace

void serverSmallWrite(benchmark::State& state) {
    SocketPairs pairs;
    std::atomic<bool> done = false;
    // Reads whatever arrives, so that the writes never wait for room.
    std::jthread reader([&] {
        const int poller = epoll_create1(0);
        for (const int socket : pairs.readers) {
            epoll_event interest{.events = EPOLLIN, .data = {.fd = socket}};
            epoll_ctl(poller, EPOLL_CTL_ADD, socket, &interest);
        }
        std::vector<epoll_event> ready(kReceivers);
        char sink[64 * 1024];
        while (!done) {
            const int count = epoll_wait(poller, ready.data(), kReceivers, 10);
            for (int i = 0; i < count; ++i) {
                while (recv(ready[i].data.fd, sink, sizeof sink, MSG_DONTWAIT) > 0) {
                }
            }
        }
        close(poller);
    });

    const std::vector<char> message(kMessageBytes, 'w');
    std::size_t next = 0;
    const double cpuBefore = threadCpuSeconds();
    for (auto _ : state) {
        if (send(pairs.writers[next], message.data(), message.size(), 0) != static_cast<ssize_t>(message.size())) {
            state.SkipWithError("a write failed");
            break;
        }
        next = (next + 1) % kReceivers;
    }
    const double cpu = threadCpuSeconds() - cpuBefore;
    done = true;
    state.counters["writer_cpu_us"] = benchmark::Counter(cpu * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["writes_per_core_s"] = static_cast<double>(state.iterations()) / std::max(cpu, 1e-9);
}

}  // namespace pomvale::server::test
