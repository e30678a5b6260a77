// Trolls under way, from the victim's run to the troller's view.

#include <charconv>

#include "protocol/names.h"
#include "protocol/rooms/troll.h"
#include "server_cases.h"

namespace pomvale::server::test {

using namespace protocol;
using namespace std::chrono_literals;

/// Trolls under way: each victim streams its run four times a second, as games do, and the log is timed from the
/// victim through the troll room to its troller. The trollers only listen; what they send is ignored before a kill.
/// Goal: under 500 ms from the victim's frame to the troller's view, of which the server's share should be a few ms.
void serverTrolls(benchmark::State& state) {
    allowManySockets();
    const MeasuredServer server;
    const int pairs = std::max(1, static_cast<int>(state.range(0)) / 2);
    std::vector<Talker> trollers, victims;
    for (int pair = 0; pair < pairs; ++pair) {
        Client troller = server.player(fmt::format("troller{}", pair));
        Client victim = server.player(fmt::format("victim{}", pair));
        const Channel trollRoom = troller.join({troll::roomIdFor(userIdOf(troller.name)),
                                                std::string(troll::kRoomType),
                                                true,
                                                {{std::string(troll::kVictimKey), userIdOf(victim.name)}},
                                                {{std::string(troll::kOutfitKey), std::string("{}")}}});
        const Channel seat = victim.join({troll::roomIdFor(userIdOf(troller.name)), "", false, {}, {}});
        troller.take(trollRoom);
        victim.take(seat);
        trollers.push_back({std::move(troller), trollRoom});
        victims.push_back({std::move(victim), seat});
    }
    const RoomTraffic logs{
        .messagesPerSecond = 4,
        .receivers = 1,
        .stamped = [](Integer stamp) { return troll::kLog(fmt::format("{}:107+352+2;", stamp)); },
        .stampOf = [](const Message&) -> std::optional<Integer> { return std::nullopt; },
    };
    const RoomTraffic listening{
        .messagesPerSecond = 0.1,
        .receivers = 0,
        .stamped = [](Integer) { return troll::kChat("hi"); },
        .stampOf = [](const Message& message) -> std::optional<Integer> {
            const auto values = troll::kLog.read(message);
            if (!values) return std::nullopt;
            const std::string& entries = std::get<0>(*values);
            Integer stamp = 0;
            if (std::from_chars(entries.data(), entries.data() + entries.size(), stamp).ec != std::errc()) {
                return std::nullopt;
            }
            return stamp;
        },
    };
    const Load loads[] = {{logs, victims}, {listening, trollers}};
    playAndReport(state, server, loads, 5s);
}

}  // namespace pomvale::server::test
