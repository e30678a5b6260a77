#pragma once

#include <sched.h>

#include <chrono>
#include <functional>
#include <optional>
#include <span>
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
    double messagesPerSecond;  ///< From each talker.
    /// How many members hear each message, the sender among them.
    int receivers;
    std::function<protocol::Message(protocol::Integer stamp)> stamped;
    /// The stamp in a message that has arrived; nothing for a message of another kind.
    std::function<std::optional<protocol::Integer>(const protocol::Message&)> stampOf;
};

/// Traffic of one kind from a group of talkers.
struct Load {
    const RoomTraffic& traffic;
    std::span<Talker> talkers;
};

struct Delays {
    double medianMs = 0, p99Ms = 0;
    std::size_t deliveries = 0;
    /// Of all the deliveries that the messages sent should have made, the share made before the end.
    double deliveredShare = 0;
    /// Deliveries that came after the end but within a few seconds more of listening, and those that never came.
    std::size_t late = 0, lost = 0;
    /// Connections that the server ended while the loads played.
    std::size_t disconnected = 0;
    /// How far behind its schedule a talker sent at worst: the clients' own lag, which no delay shows.
    double sendLagMs = 0;
};

/// Plays the loads at once for `duration`, on client threads held to `cores`, and tells how long it took from a talker
/// through the server to each receiver. After the end it listens on for a while, so that what came late is told apart
/// from what never came.
Delays play(std::span<const Load> loads, std::chrono::milliseconds duration, const cpu_set_t& cores);

/// Lets this process, and those it starts, hold thousands of sockets.
void allowManySockets();

}  // namespace pomvale::server::test
