#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/scheduler.h"

namespace pomvale {

/// A WebSocket connection that carries binary messages. It starts to connect when it is made, and closes without a
/// notice when it is destroyed, which its own handlers may do. Each handler runs as an event of its own.
class WebSocket {
public:
    struct Options {
        /// ws:// or wss://
        std::string url;
        /// A PEM file of certificates to trust beside the system's.
        std::string caFile;
        std::size_t maxMessageBytes = 4 << 20;
        std::function<void(std::string_view message)> onMessage;
        /// Runs once, when the connection could not be made or was lost. Nothing follows it.
        std::function<void(const std::string& why)> onClosed;
    };

    WebSocket(Scheduler& scheduler, Options options);
    ~WebSocket();

    /// What is sent before the connection stands waits for it. After the connection is lost this does nothing.
    void send(std::string_view message);

    /// Counts the connection as lost once `limit` of real time has passed, unless `clearDeadline` comes first.
    void setDeadline(Millis limit);
    void clearDeadline();

private:
    class Link;
    std::unique_ptr<Link> link_;
};

}  // namespace pomvale
