/*
 * Checks that trade stacks turn into text as quantity:item pairs and back, including malformed
 * text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "protocol/rooms/market_trade.h"

namespace pomvale::protocol::market::trade {
namespace {

TEST(TradeStacks, WriteAndReadTheTradeText) {
    const Stacks two{{3, "ninjakick"}, {1, "halo"}};
    EXPECT_EQ(encodeStacks(two), "3:ninjakick;1:halo");
    EXPECT_EQ(encodeStacks({{1, "halo"}}), "1:halo");
    EXPECT_EQ(encodeStacks({}), "");
    EXPECT_EQ(decodeStacks("3:ninjakick;1:halo"), two);
    for (const std::string_view none : {"", "3", ";"}) EXPECT_THAT(decodeStacks(none), testing::IsEmpty()) << none;
}

// A negative or missing quantity becomes 0 and a huge one stops at the largest Integer. The bare x
// still yields a stack with no name, whereas the text "3" alone yields none.
TEST(TradeStacks, ReadsAQuantityAsItsLeadingNumberAndNeverOverflows) {
    EXPECT_EQ(decodeStacks("12abc:fez"), (Stacks{{12, "fez"}}));
    EXPECT_EQ(decodeStacks("-4:fez;:halo;x"), (Stacks{{0, "fez"}, {0, "halo"}, {0, ""}}));
    EXPECT_EQ(decodeStacks("99999999999999999999999:fez").at(0).quantity, std::numeric_limits<Integer>::max());
}

}  // namespace
}  // namespace pomvale::protocol::market::trade
