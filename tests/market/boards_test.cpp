/*
 * Feeds made-up records to a ranking board and reads back its text and its empty notice.
 */
#include <gtest/gtest.h>

#include "market/boards.h"
#include "support/test_stage.h"

namespace pomvale::market {
namespace {

net::Record record(const char* json) {
    return {"", JSONParse(json)};
}

using BoardsTest = test::StageTest;

TEST_F(BoardsTest, ARankingWritesOnePlaceARecordInTheStoresOrderAndSkipsOnesItCannotRead) {
    RankingBoard board{stage.at("board"), {}, {"Bank", "top", "balance"}};
    board.top10loaded({record(R"({"name":"ann","balance":12.5})"), record(R"({"balance":3})"),
                       record(R"({"name":"bob","balance":0.29})"), record(R"({"name":"cat","balance":7})")});
    // The record without a name uses up no place, so bob moves up to 2.
    EXPECT_EQ(board.text(), "1.ann : 12.5\n2.bob : 0.29\n3.cat : 7");
    EXPECT_FALSE(board.empty_txt.visible);
    board.top10loaded({record(R"({"name":"annabelle_of_the_orchard","balance":105})")});
    // Thirteen characters of the name are kept before the ellipsis.
    EXPECT_EQ(board.text(), "1.annabelle_of_\u2026 : 105") << "a long name is cut, its figure kept";
    // Each load replaces the earlier list, so an empty one clears the board.
    board.top10loaded({});
    EXPECT_EQ(board.text(), "");
    EXPECT_TRUE(board.empty_txt.visible);
}

}  // namespace
}  // namespace pomvale::market
