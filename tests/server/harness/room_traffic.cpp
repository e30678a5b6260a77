#include "server/harness/room_traffic.h"

#include <pthread.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <future>

namespace pomvale::server::test {
namespace {

/// Enough that the clients are not the bottleneck, and few enough to leave the machine to others. Six kept better to
/// their schedule, but the server's own delays grew tenfold beside them.
constexpr int kMaxThreads = 3;
constexpr std::int64_t kNanosPerSecond = 1'000'000'000;
/// How long to listen after the last message has been sent.
constexpr std::int64_t kGraceNanos = kNanosPerSecond / 4;
/// How long to listen on after that for what comes late, which counts as late rather than as lost.
constexpr std::int64_t kLateNanos = 3 * kNanosPerSecond;

std::int64_t nanos() {
    return std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// One thread's part of a load, and the talker whose turn is next.
struct Share {
    const RoomTraffic* traffic;
    std::span<Talker> talkers;
    std::int64_t interval, due;
    std::size_t turn = 0;
};

struct Heard {
    std::vector<std::int64_t> delays;
    std::size_t expected = 0, late = 0, disconnected = 0;
    std::int64_t sendLag = 0;
};

/// Reads what has come for one socket; false once the server has ended it.
bool collect(const RoomTraffic& traffic, WebSocket& socket, std::vector<std::int64_t>& delays) {
    if (!socket.stream.read()) return false;
    while (const auto bytes = socket.takeBuffered()) {
        const protocol::Response response = protocol::decodeResponse(*bytes).value();
        const auto* message = std::get_if<protocol::Message>(&response.body);
        if (const auto stamp = message ? traffic.stampOf(*message) : std::nullopt) delays.push_back(nanos() - *stamp);
    }
    return true;
}

/// The talkers of each share take turns at even intervals. The loop never sleeps, so that waking up is not measured.
Heard playShares(std::vector<Share> shares, std::int64_t duration, const cpu_set_t& cores) {
    pthread_setaffinity_np(pthread_self(), sizeof cores, &cores);
    const int poller = epoll_create1(EPOLL_CLOEXEC);
    for (Share& share : shares) {
        for (Talker& talker : share.talkers) {
            epoll_event event{.events = EPOLLIN, .data = {.ptr = &talker}};
            epoll_ctl(poller, EPOLL_CTL_ADD, talker.client.socket.stream.descriptor(), &event);
        }
    }
    // Which share each talker belongs to, for reading its stamps.
    const auto trafficOf = [&](const Talker* talker) -> const RoomTraffic& {
        for (const Share& share : shares) {
            if (talker >= share.talkers.data() && talker < share.talkers.data() + share.talkers.size())
                return *share.traffic;
        }
        throw std::logic_error("a talker of no share");
    };
    Heard heard;
    std::vector<std::int64_t> lateDelays;
    const std::int64_t start = nanos(), end = start + duration;
    for (Share& share : shares) share.due = start + share.interval * (&share - shares.data()) / std::ssize(shares);
    for (std::int64_t now = start; now < end + kGraceNanos + kLateNanos; now = nanos()) {
        for (Share& share : shares) {
            if (share.talkers.empty() || share.due >= end || share.due > now) continue;
            Talker& talker = share.talkers[share.turn++ % share.talkers.size()];
            heard.sendLag = std::max(heard.sendLag, now - share.due);
            talker.client.socket.send(encode(protocol::Request{talker.room, share.traffic->stamped(nanos())}));
            heard.expected += share.traffic->receivers;
            share.due += share.interval;
        }
        epoll_event events[64];
        const int ready = epoll_wait(poller, events, std::size(events), 0);
        const bool inTime = now < end + kGraceNanos;
        for (int i = 0; i < ready; ++i) {
            auto* talker = static_cast<Talker*>(events[i].data.ptr);
            if (!collect(trafficOf(talker), talker->client.socket, inTime ? heard.delays : lateDelays)) {
                epoll_ctl(poller, EPOLL_CTL_DEL, talker->client.socket.stream.descriptor(), nullptr);
                ++heard.disconnected;
            }
        }
        if (!inTime && heard.delays.size() + lateDelays.size() >= heard.expected) break;
    }
    heard.late = lateDelays.size();
    close(poller);
    return heard;
}

}  // namespace

Delays play(std::span<const Load> loads, std::chrono::milliseconds duration, const cpu_set_t& cores) {
    const int threads = std::clamp(CPU_COUNT(&cores), 1, kMaxThreads);
    const std::int64_t nanosLong = std::chrono::nanoseconds(duration).count();
    std::vector<std::future<Heard>> parts;
    for (int i = 0; i < threads; ++i) {
        // Each thread takes a slice of every load; a room's members may land on different threads.
        std::vector<Share> shares;
        for (const Load& load : loads) {
            const std::size_t size = load.talkers.size();
            const auto talkers =
                load.talkers.subspan(size * i / threads, size * (i + 1) / threads - size * i / threads);
            const double rate =
                load.traffic.messagesPerSecond * static_cast<double>(std::max<std::size_t>(1, talkers.size()));
            shares.push_back({&load.traffic, talkers, static_cast<std::int64_t>(kNanosPerSecond / rate), 0});
        }
        parts.push_back(std::async(std::launch::async, playShares, std::move(shares), nanosLong, std::cref(cores)));
    }
    std::vector<std::int64_t> delays;
    std::size_t expected = 0, late = 0, disconnected = 0;
    std::int64_t sendLag = 0;
    for (auto& part : parts) {
        const Heard heard = part.get();
        delays.insert(delays.end(), heard.delays.begin(), heard.delays.end());
        expected += heard.expected;
        late += heard.late;
        disconnected += heard.disconnected;
        sendLag = std::max(sendLag, heard.sendLag);
    }
    const Delays told{.late = late,
                      .lost = expected - std::min(expected, delays.size() + late),
                      .disconnected = disconnected,
                      .sendLagMs = static_cast<double>(sendLag) / 1e6};
    if (delays.empty()) return told;
    std::sort(delays.begin(), delays.end());
    const auto percentileMs = [&](std::size_t percent) { return delays.at(delays.size() * percent / 100) / 1e6; };
    Delays measured = told;
    measured.medianMs = percentileMs(50);
    measured.p99Ms = percentileMs(99);
    measured.deliveries = delays.size();
    measured.deliveredShare = expected == 0 ? 0 : static_cast<double>(delays.size()) / static_cast<double>(expected);
    return measured;
}

void allowManySockets() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace pomvale::server::test
