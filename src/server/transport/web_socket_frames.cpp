/*
 * Turns the bytes a client sends into messages and control frames, and builds the frames that go
 * back. The reader's caller fills space, tells commit how much arrived, then calls next until it
 * says NeedMore. Unread bytes lie in buffer_ between begin_ and end_; an incomplete frame stays
 * there untouched while wanted_ tells space how much room its rest needs. Payloads are views into
 * buffer_ or, for a message in pieces, into fragments_, so they must be used before the reader is
 * called again.
 */
#include "server/transport/web_socket_frames.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "protocol/utf8.h"

namespace pomvale::server::transport {
namespace {

constexpr unsigned char kFinal = 0x80;
constexpr unsigned char kReserved = 0x70;
constexpr unsigned char kOpcodeBits = 0x0F;
// Splits the opcodes in two: Close, Ping and Pong (0x8 to 0xA) have this bit, the data opcodes 0x0
// to 0x2 do not.
constexpr unsigned char kControlBit = 0x08;
constexpr unsigned char kMasked = 0x80;
constexpr unsigned char kLengthBits = 0x7F;
// A length code below this is the length itself; this one and the next say that the length follows
// in two or eight bytes.
constexpr unsigned char kLengthInTwoBytes = 126;
constexpr unsigned char kLengthInEightBytes = 127;
constexpr std::size_t kMaskSize = 4;

// The opcode is cast from four raw bits, so it may hold a value that the enum does not name, such
// as 0x3.
bool isKnown(Opcode opcode) {
    switch (opcode) {
        case Opcode::Continuation:
        case Opcode::Text:
        case Opcode::Binary:
        case Opcode::Close:
        case Opcode::Ping:
        case Opcode::Pong: return true;
    }
    return false;
}

/// Whether a peer may close with `code`: the codes that RFC 6455 and its registry define for use in a close frame, and
/// those kept for libraries and applications.
bool isSendableCloseCode(unsigned code) {
    // The gaps matter: 1005 and 1006 only describe a close locally and must not travel in a frame.
    return (code >= 1000 && code <= 1003) || (code >= 1007 && code <= 1014) || (code >= 3000 && code <= 4999);
}

/// Nothing if the payload of a close frame is well-formed: empty, or a code that a peer may send and a UTF-8 reason.
std::optional<CloseCode> closeFault(std::string_view payload) {
    if (payload.empty()) return std::nullopt;
    if (payload.size() == 1) return CloseCode::ProtocolError;
    // The code comes high byte first: 0x03 0xE8 is 1000. Without the casts, a byte from 0x80 up
    // could turn negative where char is signed and spoil the upper bits.
    const unsigned code = static_cast<unsigned char>(payload[0]) << 8 | static_cast<unsigned char>(payload[1]);
    if (!isSendableCloseCode(code)) return CloseCode::ProtocolError;
    if (!protocol::utf8::isValid(payload.substr(2))) return CloseCode::InvalidPayload;
    return std::nullopt;
}

FrameReader::Event faultOf(CloseCode code) {
    return {FrameReader::Kind::Fault, {}, code};
}

/// The protocol's messages are binary: a text is refused, for what it holds when that is not even UTF-8.
FrameReader::Event refusedText(std::string_view text) {
    return faultOf(protocol::utf8::isValid(text) ? CloseCode::UnsupportedData : CloseCode::InvalidPayload);
}

}  // namespace

std::string closePayload(CloseCode code) {
    const auto value = static_cast<std::uint16_t>(code);
    // High byte first, as closeFault reads it: 1002 gives 0x03 0xEA.
    return {static_cast<char>(value >> 8), static_cast<char>(value & 0xFF)};
}

FrameHeader::FrameHeader(Opcode opcode, std::size_t payloadSize) {
    bytes[0] = static_cast<char>(kFinal | static_cast<unsigned char>(opcode));
    if (payloadSize < kLengthInTwoBytes) {
        bytes[1] = static_cast<char>(payloadSize);
        size = 2;
        return;
    }
    // 300 bytes give the code 126, then 0x01 0x2C, and a header of 4; 65536 bytes no longer fit in
    // two and take the full 10.
    const std::size_t lengthBytes = payloadSize <= 0xFFFF ? 2 : 8;
    bytes[1] = static_cast<char>(lengthBytes == 2 ? kLengthInTwoBytes : kLengthInEightBytes);
    for (std::size_t i = 0; i < lengthBytes; ++i) {
        // Widened to 64 bits first, since the eight-byte form shifts by up to 56, which a 32-bit
        // size_t does not allow.
        bytes[2 + i] = static_cast<char>(static_cast<std::uint64_t>(payloadSize) >> (8 * (lengthBytes - 1 - i)));
    }
    size = static_cast<std::uint8_t>(2 + lengthBytes);
}

std::string controlFrame(Opcode opcode, std::string_view payload) {
    // Longer payloads are cut to the limit, so the length always fits in the header's second byte.
    payload = payload.substr(0, kMaxControlPayload);
    std::string frame(FrameHeader(opcode, payload.size()).view());
    return frame.append(payload);
}

std::span<char> FrameReader::space() {
    if (begin_ == end_) {
        begin_ = end_ = 0;
        if (buffer_.size() > kKeptBuffer) buffer_ = std::string();
    } else if (begin_ > 0) {
        // The unread start of a frame moves to the front, so the buffer grows by what is missing
        // and not by what was already handed out. This is what ends the life of earlier payload
        // views.
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    // A masked frame of 100000 bytes has a header of 14. With 4096 bytes of it here, wanted_ is
    // 95918, and the buffer grows to hold the whole frame at once.
    const std::size_t wanted = std::max(kReadChunk, wanted_);
    if (buffer_.size() < end_ + wanted) buffer_.resize(end_ + wanted);
    return {buffer_.data() + end_, buffer_.size() - end_};
}

FrameReader::Event FrameReader::next() {
    const Event fault = faultOf(CloseCode::ProtocolError);
    while (true) {
        const std::size_t available = end_ - begin_;
        char* const input = buffer_.data() + begin_;
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(input[at]); };
        if (available < 2) {
            wanted_ = 2 - available;
            return {};
        }
        const bool final = (byte(0) & kFinal) != 0;
        const auto opcode = static_cast<Opcode>(byte(0) & kOpcodeBits);
        const bool control = (byte(0) & kControlBit) != 0;
        const unsigned lengthCode = byte(1) & kLengthBits;
        // Every frame from a client is masked.
        if ((byte(0) & kReserved) != 0 || (byte(1) & kMasked) == 0 || !isKnown(opcode)) return fault;
        const std::size_t lengthBytes = lengthCode == kLengthInTwoBytes ? 2 : lengthCode == kLengthInEightBytes ? 8 : 0;
        // The mask counts as part of the header, so nothing below runs until its four bytes are
        // here too.
        const std::size_t headerSize = 2 + lengthBytes + kMaskSize;
        if (available < headerSize) {
            wanted_ = headerSize - available;
            return {};
        }
        std::uint64_t length = lengthBytes == 0 ? lengthCode : 0;
        for (std::size_t at = 2; at < 2 + lengthBytes; ++at) length = length << 8 | byte(at);
        // Earlier pieces count towards the limit. Each passed this check before it was added, so
        // the subtraction below cannot wrap around.
        const std::size_t sofar = opcode == Opcode::Continuation ? fragments_.size() : 0;
        if (control && (!final || length > kMaxControlPayload)) return fault;
        // Refused on the header alone, before space would make room for the announced length.
        if (!control && length > maxMessageBytes_ - sofar) return faultOf(CloseCode::MessageTooBig);
        if (available - headerSize < length) {
            wanted_ = static_cast<std::size_t>(headerSize + length - available);
            return {};
        }
        char* const payload = input + headerSize;
        const char* const mask = input + 2 + lengthBytes;
        // Unmasks in place. This must come after the check that the whole frame is here: a frame
        // met again after NeedMore would otherwise be unmasked twice, which masks it again.
        for (std::size_t i = 0; i < length; ++i) payload[i] = static_cast<char>(payload[i] ^ mask[i % kMaskSize]);
        begin_ += headerSize + length;
        wanted_ = 0;
        const std::string_view data(payload, length);

        switch (opcode) {
            case Opcode::Ping: return {Kind::Ping, data};
            case Opcode::Pong: return {Kind::Pong, data};
            case Opcode::Close:
                if (const auto code = closeFault(data)) return faultOf(*code);
                return {Kind::Close, data};
            case Opcode::Continuation:
                if (!inFragments_) return fault;
                // Copied out, because the next call of space may overwrite this piece in buffer_.
                // Control frames between pieces return without touching fragments_.
                fragments_ += data;
                if (!final) continue;
                inFragments_ = false;
                if (fragmentsAreText_) return refusedText(fragments_);
                // The text stays in fragments_ for the caller to read; the next fragmented message
                // replaces it.
                return {Kind::Message, fragments_};
            case Opcode::Text:
            case Opcode::Binary:
                if (inFragments_) return fault;
                if (final) return opcode == Opcode::Text ? refusedText(data) : Event{Kind::Message, data};
                fragments_.assign(data);
                // Gives back the memory of an earlier large message when the new one starts small.
                if (fragments_.capacity() > kKeptBuffer && fragments_.size() < kReadChunk) fragments_.shrink_to_fit();
                inFragments_ = true;
                // Kept from the first piece, since continuation frames do not repeat the kind.
                fragmentsAreText_ = opcode == Opcode::Text;
                continue;
        }
        return fault;
    }
}

}  // namespace pomvale::server::transport
