#include "server/harness/room_traffic.h"

#include <sys/epoll.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <future>
#include <span>

namespace pomvale::server::test {
namespace {

/// Enough that the clients are not the bottleneck.
constexpr std::size_t kThreads = 2;
constexpr std::int64_t kNanosPerSecond = 1'000'000'000;
/// How long to listen after the last message has been sent.
constexpr std::int64_t kGraceNanos = kNanosPerSecond / 4;

std::int64_t nanos() {
    return std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void collect(const RoomTraffic& traffic, WebSocket& socket, std::vector<std::int64_t>& delays) {
    if (!socket.stream.read()) throw Disconnected();
    while (const auto bytes = socket.takeBuffered()) {
        const protocol::Response response = protocol::decodeResponse(*bytes).value();
        const auto* message = std::get_if<protocol::Message>(&response.body);
        if (const auto stamp = message ? traffic.stampOf(*message) : std::nullopt) delays.push_back(nanos() - *stamp);
    }
}

/// The talkers take turns at even intervals. The loop never sleeps, so that waking up is not measured.
std::vector<std::int64_t> playShare(const RoomTraffic& traffic, std::span<Talker> talkers) {
    const int poller = epoll_create1(EPOLL_CLOEXEC);
    for (Talker& talker : talkers) {
        epoll_event event{.events = EPOLLIN, .data = {.ptr = &talker}};
        epoll_ctl(poller, EPOLL_CTL_ADD, talker.client.socket.stream.descriptor(), &event);
    }
    const std::int64_t interval = kNanosPerSecond / (traffic.messagesPerSecond * talkers.size());
    const std::int64_t end = nanos() + std::chrono::nanoseconds(traffic.duration).count();
    std::vector<std::int64_t> delays;
    std::size_t turn = 0;
    for (std::int64_t due = nanos(); nanos() < end + kGraceNanos;) {
        if (due < end && due <= nanos()) {
            Talker& talker = talkers[turn++ % talkers.size()];
            talker.client.socket.send(encode(protocol::Request{talker.room, traffic.stamped(nanos())}));
            due += interval;
        }
        epoll_event events[64];
        const int ready = epoll_wait(poller, events, std::size(events), 0);
        for (int i = 0; i < ready; ++i)
            collect(traffic, static_cast<Talker*>(events[i].data.ptr)->client.socket, delays);
    }
    close(poller);
    return delays;
}

}  // namespace

RoomTraffic::Delays RoomTraffic::play(std::vector<Talker>& talkers) const {
    std::vector<std::future<std::vector<std::int64_t>>> shares;
    for (std::size_t i = 0; i < kThreads; ++i) {
        const std::span share(talkers.begin() + talkers.size() * i / kThreads,
                              talkers.begin() + talkers.size() * (i + 1) / kThreads);
        shares.push_back(std::async(std::launch::async, playShare, std::cref(*this), share));
    }
    std::vector<std::int64_t> delays;
    for (auto& share : shares) {
        const auto part = share.get();
        delays.insert(delays.end(), part.begin(), part.end());
    }
    std::sort(delays.begin(), delays.end());
    const auto percentileMs = [&](std::size_t percent) { return delays.at(delays.size() * percent / 100) / 1e6; };
    return {percentileMs(50), percentileMs(99), delays.size()};
}

void allowManySockets() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace pomvale::server::test
