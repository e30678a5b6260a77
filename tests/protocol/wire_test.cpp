/*
 * Checks that requests and responses keep their content in the byte format, that decoding takes
 * exactly one whole request, and that a Shape reads only messages of its own form. Broken bytes
 * give an empty result rather than a partial request.
 */
#include "protocol/wire.h"

#include <gtest/gtest.h>

#include <limits>

#include "protocol/shape.h"

namespace pomvale::protocol {
namespace {

// A lost type or length would show here: the text holds a nul, the Integer needs more than 32
// bits, and 2.0 must not come back as an Integer.
const Message kMixed{"move", {Text("a\0;b", 4), Integer{-5'000'000'000}, 0.1, 2.0, true}};

TEST(Wire, ValuesKeepTheirTypes) {
    const auto request = decodeRequest(encode(Request{7, kMixed}));
    ASSERT_TRUE(request);
    EXPECT_EQ(request->id, 7u);
    EXPECT_EQ(std::get<Message>(request->body), kMixed);
    EXPECT_EQ(encodeResponse(7, kMixed), encode(Response{7, kMixed}));
    const auto head = responseHead(0x01020304);
    // Head and tail are made apart, one from the id and one from the message, and must join into
    // the full response.
    EXPECT_EQ(std::string(head.begin(), head.end()) + responseTail(kMixed), encodeResponse(0x01020304, kMixed));
}

TEST(Wire, OnlyOneWholeRequestDecodes) {
    const JoinRoom join{"room", "lobby", true, {{"maxplayers", Integer{4}}}, {{"name", "ann"}}};
    const std::string bytes = encode(Request{1, join});
    EXPECT_EQ(std::get<JoinRoom>(decodeRequest(bytes).value().body).roomData, join.roomData);
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) EXPECT_FALSE(decodeRequest(bytes.substr(0, cut))) << cut;
    EXPECT_FALSE(decodeRequest(bytes + 'x'));
    EXPECT_FALSE(decodeRequest(std::string("\1\0\0\0\x7f", 5))) << "unknown tag";

    // An empty message ends in its four-byte count, which is overwritten with a huge one that no
    // data follows.
    std::string hugeCount = encode(Request{1, Message{"m", {}}});
    hugeCount.replace(hugeCount.size() - 4, 4, "\xff\xff\xff\xff");
    EXPECT_FALSE(decodeRequest(hugeCount));
}

TEST(Shape, ReadsOnlyItsOwnTypeKindAndValueTypes) {
    constexpr Shape<Integer, Number> kPlace{"pubmsg", "place"};
    EXPECT_EQ(kPlace(1, 2.5), (Message{"pubmsg", {"place", Integer{1}, 2.5}}));
    // An Integer is accepted where a Number is due and surplus values are ignored, but 1.0 does
    // not pass as an Integer.
    EXPECT_EQ(kPlace.read({"pubmsg", {"place", Integer{1}, Integer{2}, "extra"}}), std::tuple(1, 2.0));

    constexpr Shape<Integer, Text> kChat{"pubmsg", "chat", 1};
    EXPECT_EQ(kChat(3, "hi"), (Message{"pubmsg", {Integer{3}, "chat", "hi"}}));
    EXPECT_EQ(kChat.read(kChat(3, "hi")), std::tuple(3, "hi"));

    const Message others[] = {
        {"privmsg", {"place", Integer{1}, 2.5}},
        {"pubmsg", {"chat", Integer{1}, 2.5}},
        {"pubmsg", {}},
        {"pubmsg", {"place", Integer{1}}},
        {"pubmsg", {"place", 1.0, 2.5}},
        {"pubmsg", {"place", Integer{1}, std::numeric_limits<double>::quiet_NaN()}},
    };
    for (const Message& other : others) EXPECT_FALSE(kPlace.read(other));
}

}  // namespace
}  // namespace pomvale::protocol
