#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "server/harness/client.h"

namespace pomvale::server::test {

/// A client and the room it talks in.
struct Talker {
    Client client;
    Channel room;
};

/// Steady room traffic for benchmarks. Each message carries the time at which it was sent.
struct RoomTraffic {
    std::chrono::milliseconds duration;
    int messagesPerSecond;  ///< From each talker.
    std::function<protocol::Message(protocol::Integer stamp)> stamped;
    /// The stamp in a message that has arrived; nothing for a message of another kind.
    std::function<std::optional<protocol::Integer>(const protocol::Message&)> stampOf;

    struct Delays {
        double medianMs, p99Ms;
        std::size_t deliveries;
    };
    /// Plays the traffic, and tells how long it took from a talker through the server to each receiver.
    Delays play(std::vector<Talker>& talkers) const;
};

/// Lets this process, and those it starts, hold thousands of sockets.
void allowManySockets();

}  // namespace pomvale::server::test
