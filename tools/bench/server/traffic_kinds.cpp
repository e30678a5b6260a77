/*
 * Builds the traffic descriptions that the load benchmarks play: each pairs a sending rate and
 * receiver count with one function that writes a stamp into a message and another that recovers it
 * from what a client hears. Messages that yield no stamp give nothing to time.
 */
#include "traffic_kinds.h"

#include <charconv>

#include "measured_server.h"
#include "protocol/rooms/market.h"

namespace pomvale::server::test {

using namespace protocol;

namespace {

/// About what a runner sends in a race.
constexpr Shape<Integer, Number, Number, Integer> kMove{"pubmsg", "move"};

}  // namespace

RoomTraffic relayTraffic(double messagesPerSecond, int roomSize) {
    return {
        .messagesPerSecond = messagesPerSecond,
        .receivers = roomSize,
        .stamped = [](Integer stamp) { return kMove(stamp, 1234.5, 352, 3); },
        .stampOf = [](const Message& message) { return valueAt<Integer>(message, 1); },
    };
}

const RoomTraffic kTraffic = relayTraffic(10, kMatchSize);

// The remainder keeps x from 200 to 799 for stamps of zero or more: a stamp of 1250 gives 200 + 50
// = 250.
const RoomTraffic kMarketWalks{
    .messagesPerSecond = 0.5,
    .receivers = 0,
    .stamped = [](Integer stamp) { return market::kRunTo(200 + stamp % 600, 500); },
    .stampOf = [](const Message&) -> std::optional<Integer> { return std::nullopt; },
};

RoomTraffic marketChat(int receivers) {
    return {
        .messagesPerSecond = 0.1,
        .receivers = receivers,
        .stamped = [](Integer stamp) { return market::kSendChat(std::to_string(stamp)); },
        .stampOf = [](const Message& message) -> std::optional<Integer> {
            const auto values = market::kChat.read(message);
            if (!values) return std::nullopt;
            const std::string& text = std::get<1>(*values);
            Integer stamp = 0;
            // Parsing stops at the first non-digit, so "12ab" reads as 12; text with no leading
            // number, or one too large for the type, yields no stamp.
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stamp);
            return error == std::errc() ? std::optional(stamp) : std::nullopt;
        },
    };
}

}  // namespace pomvale::server::test
