/*
 * Speaks the client's side of the WebSocket protocol over a `TcpStream`: the upgrade request, then
 * binary messages as single frames. `receive` first asks `takeBuffered` for a message and reads
 * from the stream only when it gives nothing, since one read may bring several. `taken_` marks how
 * far `stream.input` has been used, and goes back to 0 when the used part is cut.
 */
#include "server/harness/web_socket.h"

#include <stdexcept>
#include <utility>

#include "protocol/names.h"

namespace pomvale::server::test {
namespace {

// The first two bytes of a frame (RFC 6455).
constexpr unsigned char kWholeBinaryMessage = 0x82;
constexpr unsigned char kMasked = 0x80;
constexpr unsigned char kLengthInTwoBytes = 126;
constexpr unsigned char kLengthInEightBytes = 127;

}  // namespace

WebSocket::WebSocket(const std::string& url, std::uint32_t from) : stream(url, from) {
    stream.write("GET " + std::string(protocol::kSocketPath) +
                 " HTTP/1.1\r\nHost: localhost\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                 "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    while (!stream.input.ends_with("\r\n\r\n") && stream.read()) {
    }
    if (!stream.input.starts_with("HTTP/1.1 101")) throw std::runtime_error("the server refused the WebSocket");
    stream.input.clear();
}

void WebSocket::send(std::string_view bytes) {
    const std::size_t size = bytes.size();
    const int lengthBytes = size < kLengthInTwoBytes ? 0 : size <= 0xFFFF ? 2 : 8;
    std::string frame(1, static_cast<char>(kWholeBinaryMessage));
    frame += static_cast<char>(kMasked | (lengthBytes == 0   ? size
                                          : lengthBytes == 2 ? kLengthInTwoBytes
                                                             : kLengthInEightBytes));
    // The length goes out with its high byte first: 300 bytes give the marker 126, then 0x01 and
    // 0x2C, while 125 or fewer fit in the second byte itself.
    for (int i = lengthBytes - 1; i >= 0; --i) frame += static_cast<char>(size >> (8 * i));
    frame.append(4, '\0');  // A mask of zeros leaves the payload as it is.
    stream.write(frame.append(bytes));
}

std::optional<std::string> WebSocket::receive() {
    do {
        if (auto message = takeBuffered()) return message;
    } while (stream.read());
    return std::nullopt;
}

std::optional<std::string> WebSocket::takeBuffered() {
    std::string& input = stream.input;
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(input[taken_ + at]); };
    while (input.size() - taken_ >= 2) {
        const std::size_t available = input.size() - taken_;
        // A server's frames are not masked, so the second byte is the length itself or one of the
        // two markers.
        const std::size_t header = byte(1) == kLengthInTwoBytes ? 4 : byte(1) == kLengthInEightBytes ? 10 : 2;
        if (available < header) break;
        std::size_t size = header == 2 ? byte(1) : 0;
        for (std::size_t at = 2; at < header; ++at) size = size << 8 | byte(at);
        // A frame that is still incomplete stays in `input` and is parsed again from its start
        // after the next read.
        if (available < header + size) break;
        // Other frames, such as pings, are skipped without an answer.
        const bool isMessage = byte(0) == kWholeBinaryMessage;
        std::string payload = input.substr(taken_ + header, size);
        taken_ += header + size;
        if (isMessage) return payload;
    }
    // Cut what has been taken once, not after each message: many may have come in one read.
    input.erase(0, std::exchange(taken_, 0));
    return std::nullopt;
}

}  // namespace pomvale::server::test
