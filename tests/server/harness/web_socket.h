#pragma once

#include <optional>

#include "server/harness/tcp_stream.h"

namespace pomvale::server::test {

/// Just enough of a WebSocket client to send the server any bytes at all, and cheap enough to hold thousands.
class WebSocket {
public:
    explicit WebSocket(const std::string& url, std::uint32_t from = TcpStream::kLoopback);

    void send(std::string_view bytes);
    /// Waits for the next message; nothing once the connection has ended.
    std::optional<std::string> receive();
    /// The next message if all of it has been read already. Call it until it gives nothing before using
    /// `stream.input` yourself.
    std::optional<std::string> takeBuffered();

    TcpStream stream;

private:
    /// How much at the start of `stream.input` has been taken.
    std::size_t taken_ = 0;
};

}  // namespace pomvale::server::test
