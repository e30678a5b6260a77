/*
 * Checks the market room's messages, chat gestures and room names by handing plain values to the
 * protocol functions. The message cases write with one function, read back with its partner, then
 * damage the message to see what the reader tolerates and what it refuses.
 */
#include <gtest/gtest.h>

#include "protocol/rooms/market.h"

namespace pomvale::protocol::market {
namespace {

// The three numbers differ by factors of 10 and 20, so swapped fields or records would not compare
// equal.
PlayerRecord someone(Integer id) {
    return {id, 10 * id, 20 * id, "simpleP" + std::to_string(id), 0, "P" + std::to_string(id), "red", "hat=fez", 3, 1};
}

TEST(MarketMessages, JoinedCarriesWholeRecordsOnly) {
    const std::vector<PlayerRecord> two{someone(1), someone(2)};
    Message message = joined(2, two);
    // One own id plus two records of ten values: 1 + 2 * 10 = 21.
    ASSERT_EQ(message.values.size(), 21u);
    auto read = readJoined(message);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->ownId, 2);
    EXPECT_EQ(read->present, two);

    // Values beyond the last whole record are ignored.
    for (int extra = 0; extra < 4; ++extra) message.values.emplace_back(Integer{7});
    EXPECT_EQ(readJoined(message)->present, two);

    // A record with a value of the wrong type is skipped, the others kept.
    message.values[1 + 3] = Integer{5};
    // Index 1 + 3 is the fourth field of the first record, a text; the number put there costs only
    // that record.
    ASSERT_EQ(readJoined(message)->present.size(), 1u);
    EXPECT_EQ(readJoined(message)->present[0], two[1]);

    EXPECT_TRUE(readJoined(joined(1, {}))->present.empty());
    EXPECT_FALSE(readJoined(Message{"joined", {}}));
    EXPECT_FALSE(readJoined(Message{"joined", {Text("1")}}));
    EXPECT_EQ(readUserJoined(userJoined(two[0])), two[0]);
    EXPECT_FALSE(readUserJoined(Message{"uj", {Integer{1}, Integer{2}}}));
}

TEST(MarketMessages, GestureWordsOpenTheLine) {
    struct Case {
        std::string_view line;
        std::string_view gesture;
    };
    for (const auto& [line, gesture] : std::initializer_list<Case>{{"hi there", "wave"},
                                                                   {"hi", ""},
                                                                   {"Hello all", "wave"},
                                                                   {"YESS!", "cheer"},
                                                                   {"yes", ""},
                                                                   {"oh hello", ""},
                                                                   {":( no", "sad"},
                                                                   {"", ""}}) {
        // No gesture is a null pointer, shown here as an empty word. A greeting counts only at the
        // start, so "oh hello" finds none.
        const Gesture* found = gestureOpening(line);
        EXPECT_EQ(found ? found->name : "", gesture) << line;
    }
}

TEST(MarketMessages, RoomsAndSectors) {
    EXPECT_EQ(sectorOf("BiddingRoom_b"), "b");
    EXPECT_EQ(sectorOf("A_b_c"), "b");
    EXPECT_EQ(sectorOf("nosector"), "");
    ASSERT_TRUE(listedRoom("BankItem_a"));
    EXPECT_EQ(listedRoom("BankItem_a")->map, 2);
    EXPECT_FALSE(listedRoom("MarketRoom_e"));
    EXPECT_FALSE(isRecordSafe("a;b"));
    // Here "=" is refused, while the marketplace function of the same name allows it.
    EXPECT_FALSE(isRecordSafe("hat=x"));
    EXPECT_TRUE(isRecordSafe("blue"));
}

}  // namespace
}  // namespace pomvale::protocol::market
