#pragma once

#include <optional>

#include "server/harness/tcp_stream.h"

namespace pomvale::server::test {

/// Just enough of a WebSocket client to send the server any bytes at all, and cheap enough to hold thousands.
class WebSocket {
public:
    explicit WebSocket(const std::string& url);

    void send(std::string_view bytes);
    /// Waits for the next message; nothing once the connection has ended.
    std::optional<std::string> receive();
    /// The next message if all of it has been read already.
    std::optional<std::string> takeBuffered();

    TcpStream stream;
};

}  // namespace pomvale::server::test
