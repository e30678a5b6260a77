#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "server/options.h"
#include "server/transport/http.h"

namespace pomvale::server {

/// Bytes that many sockets send alike: made once and never copied.
using SharedBytes = std::shared_ptr<const std::string>;

/// The few bytes of a message that are one socket's own ahead of shared ones. Made only from an array that fits.
class MessageHead {
public:
    static constexpr std::size_t kMaxSize = 8;

    MessageHead() = default;
    template <std::size_t N>
    requires(N <= kMaxSize) MessageHead(const std::array<char, N>& bytes)
        : size_(N) {  // NOLINT(google-explicit-constructor)
        std::copy(bytes.begin(), bytes.end(), bytes_.begin());
    }

    std::string_view view() const { return {bytes_.data(), size_}; }

private:
    std::array<char, kMaxSize> bytes_{};
    std::uint8_t size_ = 0;
};

/// One game's WebSocket, as its handler sees it. None of these calls back into the handler before it has returned.
/// What is queued in one turn of the network thread goes out in one write.
class Socket {
public:
    /// Queues a message. A peer that lets too much pile up is dropped; on a closed socket nothing happens.
    virtual void send(std::string bytes) = 0;
    /// The same for the message that is `head` followed by `tail`.
    virtual void send(MessageHead head, SharedBytes tail) = 0;
    /// While false, further messages stay unread.
    virtual void setReading(bool reading) = 0;
    virtual void close() = 0;
    virtual const std::string& peerAddress() const = 0;

protected:
    ~Socket() = default;
};

class SocketHandler {
public:
    virtual ~SocketHandler() = default;
    virtual void onMessage(std::string_view bytes) = 0;
    /// The last call; the socket is gone after it.
    virtual void onClosed() = 0;
};

/// HTTP and WebSocket on one port, with or without TLS, and the network thread's queue of work. It bounds the size of
/// what comes in and goes out, and drops peers that stall. This is the only part of the server that sees Boost.
class Transport {
public:
    struct Handlers {
        std::function<std::shared_ptr<SocketHandler>(Socket&)> onSocket;
        std::function<void(HttpRequest, HttpReply)> onRequest;
    };

    /// Binds the port, or throws std::runtime_error.
    explicit Transport(const Options& options);
    ~Transport();

    const std::string& url() const;

    /// Serves until `stop`. The calling thread is the network thread.
    void run(Handlers handlers);
    /// From any thread: closes every socket and lets `run` return.
    void stop();
    /// From any thread: has the network thread run `task`.
    void post(std::function<void()> task);
    /// Runs `task` after `delay`, in place of the one that was waiting.
    void setAlarm(std::chrono::milliseconds delay, std::function<void()> task);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace pomvale::server
