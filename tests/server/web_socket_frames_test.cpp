/*
 * Feeds bytes to FrameReader and compares the events that come out, and checks the bytes of the
 * frames that the server writes. clientFrame builds the input, and readAll runs the reader's cycle
 * of space, commit and next. Events become short texts, which said and fault build in the same
 * form for the expected side.
 */
#include "server/transport/web_socket_frames.h"

#include <gtest/gtest.h>

#include <cstring>
#include <tuple>

namespace pomvale::server::transport {
namespace {

using Kind = FrameReader::Kind;

// Low enough for a small message to exceed it, yet high enough for the 300-byte message, which
// needs the longer length field.
constexpr std::size_t kLimit = 1000;
// Four different bytes, so that unmasking from the wrong offset gives a wrong payload.
constexpr char kMask[] = {0x11, 0x22, 0x33, 0x44};

/// A frame as a client sends it: masked, unless told otherwise.
std::string clientFrame(std::uint8_t first, std::string_view payload, bool masked = true) {
    // FrameHeader writes the length in the right form; its first byte is then replaced whole, so a
    // test can also send bits and opcodes that are not allowed. 0x82 is a final binary frame, and
    // 0x02 is the same without the final bit.
    std::string frame = std::string(FrameHeader(static_cast<Opcode>(first & 0x0F), payload.size()).view());
    frame[0] = static_cast<char>(first);
    if (!masked) return frame.append(payload);
    // The mask bit is the top bit of the length byte: a length of 5 turns from 0x05 into 0x85. The
    // key has to follow the length field and come before the payload.
    frame[1] = static_cast<char>(frame[1] | 0x80);
    frame.append(kMask, sizeof kMask);
    for (std::size_t i = 0; i < payload.size(); ++i) frame += static_cast<char>(payload[i] ^ kMask[i % 4]);
    return frame;
}

std::string binary(std::string_view payload) {
    return clientFrame(0x82, payload);
}

std::string fault(CloseCode code) {
    return "fault " + std::to_string(static_cast<int>(code));
}

/// Feeds the bytes in pieces of `piece` and tells what came out, as "kind:payload" entries.
std::vector<std::string> readAll(const std::string& bytes, std::size_t piece) {
    FrameReader reader(kLimit);
    std::vector<std::string> events;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        const std::size_t count = std::min(piece, bytes.size() - at);
        const std::span<char> space = reader.space();
        EXPECT_GE(space.size(), count);
        std::memcpy(space.data(), bytes.data() + at, count);
        reader.commit(count);
        // One piece can complete several frames, so the reader is drained before it gets more
        // bytes.
        for (auto event = reader.next(); event.kind != Kind::NeedMore; event = reader.next()) {
            // Nothing is fed after a fault, which makes a fault the last entry of the list. The
            // test of faults relies on that.
            if (event.kind == Kind::Fault) {
                events.push_back(fault(event.closeCode));
                return events;
            }
            events.push_back(std::to_string(static_cast<int>(event.kind)) + ":" + std::string(event.payload));
        }
    }
    return events;
}

std::string said(Kind kind, std::string_view payload = {}) {
    return std::to_string(static_cast<int>(kind)) + ":" + std::string(payload);
}

TEST(WebSocketFrames, HeadersTellTheLengthInAsFewBytesAsTheyCan) {
    // Up to 125 the length fits into the second byte; 0x7e announces two more bytes and 0x7f
    // eight, highest byte first. Literals with zero bytes inside need an explicit size, or the
    // text would end at the first of them.
    for (const auto& [size, expected] :
         std::vector<std::pair<std::size_t, std::string>>{{0, std::string("\x82\0", 2)},
                                                          {125, "\x82\x7d"},
                                                          {126, std::string("\x82\x7e\0\x7e", 4)},
                                                          {65535, "\x82\x7e\xff\xff"},
                                                          {65536, std::string("\x82\x7f\0\0\0\0\0\x01\0\0", 10)}}) {
        EXPECT_EQ(FrameHeader(Opcode::Binary, size).view(), std::string_view(expected.data(), expected.size())) << size;
    }
    EXPECT_EQ(controlFrame(Opcode::Pong, "hi"), "\x8a\x02hi");
}

TEST(WebSocketFrames, MessagesComeWholeHoweverTheBytesArrive) {
    const std::string big(300, 'b');
    // "fr", "agm" and "ents" are one message in three frames, with a pong in between. Control
    // frames are told as they come, so the pong appears ahead of "fragments".
    const std::string stream = binary("one") + clientFrame(0x89, "are you there") + clientFrame(0x02, "fr") +
                               clientFrame(0x8A, "") + clientFrame(0x00, "agm") + clientFrame(0x80, "ents") +
                               binary(big) + clientFrame(0x88, "\x03\xe8");
    const std::vector<std::string> expected = {said(Kind::Message, "one"), said(Kind::Ping, "are you there"),
                                               said(Kind::Pong),           said(Kind::Message, "fragments"),
                                               said(Kind::Message, big),   said(Kind::Close, "\x03\xe8")};
    // Single bytes split every header, pieces of seven put the cuts at changing places, and the
    // last size delivers all frames in one commit.
    for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, stream.size()}) {
        EXPECT_EQ(readAll(stream, piece), expected) << piece;
    }
}

/// A close frame's payload: its code and reason.
std::string closing(unsigned code, std::string_view reason = {}) {
    // The code goes highest byte first: 1000 is 0x03E8, sent as 03 E8.
    return std::string{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)}.append(reason);
}

TEST(WebSocketFrames, FaultsTellTheCodeThatTheCloseFrameGives) {
    const std::string protocolError = fault(CloseCode::ProtocolError);
    const std::string invalidText = fault(CloseCode::InvalidPayload);
    const std::string notTaken = fault(CloseCode::UnsupportedData);
    const std::string tooBig = fault(CloseCode::MessageTooBig);
    // 0xC3 opens a character of two bytes, but 0x28 cannot be its second byte.
    const std::string brokenUtf8 = "ok \xC3\x28";
    // A well-formed text is refused as a kind of data that is not taken, and a broken one as an
    // invalid payload, so the encoding counts even for a text that is refused anyway. In the split
    // case the character begins in one frame and breaks in the next, so the check has to carry
    // over between frames. The limit holds for the sum of the fragments: 1000 bytes and 1 more are
    // too many. A control frame may hold 125 bytes, hence the 126 here.
    const std::tuple<const char*, std::string, std::string> cases[] = {
        {"unmasked", clientFrame(0x82, "x", /*masked=*/false), protocolError},
        {"reserved bits", clientFrame(0xC2, "x"), protocolError},
        {"unknown opcode", clientFrame(0x83, "x"), protocolError},
        {"a continuation of nothing", clientFrame(0x80, "x"), protocolError},
        {"a new message amid fragments", clientFrame(0x02, "a") + binary("b"), protocolError},
        {"a control frame in pieces", clientFrame(0x09, "x"), protocolError},
        {"a long control frame", clientFrame(0x89, std::string(126, 'p')), protocolError},
        {"a message above the limit", binary(std::string(kLimit + 1, 'x')), tooBig},
        {"fragments above the limit", clientFrame(0x02, std::string(kLimit, 'x')) + clientFrame(0x80, "x"), tooBig},
        {"a text", clientFrame(0x81, "hello"), notTaken},
        {"a text in pieces", clientFrame(0x01, "hel") + clientFrame(0x80, "lo"), notTaken},
        {"a text that is not UTF-8", clientFrame(0x81, brokenUtf8), invalidText},
        {"a text in pieces that is not UTF-8", clientFrame(0x01, "ok \xC3") + clientFrame(0x80, "\x28"), invalidText},
        {"a close of one byte", clientFrame(0x88, "\x03"), protocolError},
        {"a close code below the range", clientFrame(0x88, closing(999)), protocolError},
        {"a close code never sent", clientFrame(0x88, closing(1005)), protocolError},
        {"a close code kept for the library", clientFrame(0x88, closing(2999)), protocolError},
        {"a close code past the range", clientFrame(0x88, closing(5000)), protocolError},
        {"a close whose reason is not UTF-8", clientFrame(0x88, closing(1000, brokenUtf8)), invalidText},
    };
    for (const auto& [name, bytes, expected] : cases) {
        const auto events = readAll(bytes, bytes.size());
        EXPECT_TRUE(!events.empty() && events.back() == expected) << name << ": " << testing::PrintToString(events);
    }
    EXPECT_EQ(readAll(binary(std::string(kLimit, 'x')), 64).size(), 1u) << "exactly at the limit";
    // These closes are valid: no payload at all, codes with or without a reason, and 3000 and 4999
    // as the edges whose neighbours 2999 and 5000 fail above. The last reason is one character of
    // three bytes, and pieces of 3 cut it after its first byte.
    for (const std::string& payload : {std::string(), closing(1000), closing(1001, "bye"), closing(1011), closing(3000),
                                       closing(4999, "\xE2\x9C\x93")}) {
        EXPECT_EQ(readAll(clientFrame(0x88, payload), 3), std::vector{said(Kind::Close, payload)});
    }
}

}  // namespace
}  // namespace pomvale::server::transport
