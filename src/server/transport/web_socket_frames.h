#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// The frames of a WebSocket as its server reads and writes them (RFC 6455), without extensions. The transport does its
/// own framing after the handshake so that it can write every frame that is due in one go and wake no timer per frame.
namespace pomvale::server::transport {

enum class Opcode : std::uint8_t { Continuation = 0x0, Text = 0x1, Binary = 0x2, Close = 0x8, Ping = 0x9, Pong = 0xA };

/// A control frame holds at most this much.
inline constexpr std::size_t kMaxControlPayload = 125;

/// Why a connection is closed, as its close frame tells the peer.
enum class CloseCode : std::uint16_t {
    Normal = 1000,
    ProtocolError = 1002,
    /// A text message: the protocol takes binary ones only.
    UnsupportedData = 1003,
    /// A text that is not UTF-8.
    InvalidPayload = 1007,
    MessageTooBig = 1009,
};

/// The payload of a close frame that gives `code` and no reason.
std::string closePayload(CloseCode code);

/// The start of an unmasked frame that holds a whole message, as a server sends it.
struct FrameHeader {
    static constexpr std::size_t kMaxSize = 10;
    std::array<char, kMaxSize> bytes{};
    std::uint8_t size = 0;

    FrameHeader(Opcode opcode, std::size_t payloadSize);
    std::string_view view() const { return {bytes.data(), size}; }
};

/// A whole control frame.
std::string controlFrame(Opcode opcode, std::string_view payload = {});

/// Takes in what a client sends and hands out its messages and control frames one at a time, so that a reader may
/// stop after any of them and go on later.
class FrameReader {
public:
    enum class Kind {
        NeedMore,  ///< Nothing whole has arrived yet.
        Message,
        Ping,
        Pong,
        Close,  ///< A well-formed close frame, whose payload the answer may echo.
        Fault,  ///< Broken framing, a text or a message above the limit: the connection ends with `closeCode`.
    };
    struct Event {
        Kind kind = Kind::NeedMore;
        /// Valid until the next call of `next` or `space`.
        std::string_view payload;
        CloseCode closeCode = CloseCode::Normal;
    };

    explicit FrameReader(std::size_t maxMessageBytes) : maxMessageBytes_(maxMessageBytes) {}

    /// Room for bytes to arrive in; hand their count to `commit`. Nothing else may touch the reader in between but
    /// `next`.
    std::span<char> space();
    void commit(std::size_t count) { end_ += count; }

    Event next();

private:
    static constexpr std::size_t kReadChunk = 4096;
    /// A buffer grown for a large message is given back once it is empty.
    static constexpr std::size_t kKeptBuffer = 64 * 1024;

    std::size_t maxMessageBytes_;
    std::string buffer_;
    std::size_t begin_ = 0, end_ = 0;
    /// The bytes still missing from the frame at `begin_`, as far as its header tells; makes room for all of it.
    std::size_t wanted_ = 0;
    /// A message that came in pieces, and whether one is under way.
    std::string fragments_;
    bool inFragments_ = false;
    /// Whether the message under way is text, which is refused once it is whole.
    bool fragmentsAreText_ = false;
};

}  // namespace pomvale::server::transport
