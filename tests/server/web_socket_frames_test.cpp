#include "server/transport/web_socket_frames.h"

#include <gtest/gtest.h>

#include <cstring>

namespace pomvale::server::transport {
namespace {

using Kind = FrameReader::Kind;

constexpr std::size_t kLimit = 1000;
constexpr char kMask[] = {0x11, 0x22, 0x33, 0x44};

/// A frame as a client sends it: masked, unless told otherwise.
std::string clientFrame(std::uint8_t first, std::string_view payload, bool masked = true) {
    std::string frame = std::string(FrameHeader(static_cast<Opcode>(first & 0x0F), payload.size()).view());
    frame[0] = static_cast<char>(first);
    if (!masked) return frame.append(payload);
    frame[1] = static_cast<char>(frame[1] | 0x80);
    frame.append(kMask, sizeof kMask);
    for (std::size_t i = 0; i < payload.size(); ++i) frame += static_cast<char>(payload[i] ^ kMask[i % 4]);
    return frame;
}

std::string binary(std::string_view payload) {
    return clientFrame(0x82, payload);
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
        for (auto event = reader.next(); event.kind != Kind::NeedMore; event = reader.next()) {
            events.push_back(std::to_string(static_cast<int>(event.kind)) + ":" + std::string(event.payload));
            if (event.kind == Kind::Fault) return events;
        }
    }
    return events;
}

std::string said(Kind kind, std::string_view payload = {}) {
    return std::to_string(static_cast<int>(kind)) + ":" + std::string(payload);
}

TEST(WebSocketFrames, HeadersTellTheLengthInAsFewBytesAsTheyCan) {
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
    const std::string stream = binary("one") + clientFrame(0x89, "are you there") + clientFrame(0x02, "fr") +
                               clientFrame(0x8A, "") + clientFrame(0x00, "agm") + clientFrame(0x80, "ents") +
                               binary(big) + clientFrame(0x88, "\x03\xe8");
    const std::vector<std::string> expected = {said(Kind::Message, "one"), said(Kind::Ping, "are you there"),
                                               said(Kind::Pong),           said(Kind::Message, "fragments"),
                                               said(Kind::Message, big),   said(Kind::Close, "\x03\xe8")};
    for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, stream.size()}) {
        EXPECT_EQ(readAll(stream, piece), expected) << piece;
    }
}

TEST(WebSocketFrames, BrokenOrOversizedFramesAreFaults) {
    const std::string fault = said(Kind::Fault);
    const std::pair<const char*, std::string> cases[] = {
        {"unmasked", clientFrame(0x82, "x", /*masked=*/false)},
        {"reserved bits", clientFrame(0xC2, "x")},
        {"unknown opcode", clientFrame(0x83, "x")},
        {"a continuation of nothing", clientFrame(0x80, "x")},
        {"a new message amid fragments", clientFrame(0x02, "a") + binary("b")},
        {"a control frame in pieces", clientFrame(0x09, "x")},
        {"a long control frame", clientFrame(0x89, std::string(126, 'p'))},
        {"a message above the limit", binary(std::string(kLimit + 1, 'x'))},
        {"fragments above the limit", clientFrame(0x02, std::string(kLimit, 'x')) + clientFrame(0x80, "x")},
    };
    for (const auto& [name, bytes] : cases) {
        const auto events = readAll(bytes, bytes.size());
        EXPECT_TRUE(!events.empty() && events.back() == fault) << name;
    }
    EXPECT_EQ(readAll(binary(std::string(kLimit, 'x')), 64).size(), 1u) << "exactly at the limit";
}

}  // namespace
}  // namespace pomvale::server::transport
