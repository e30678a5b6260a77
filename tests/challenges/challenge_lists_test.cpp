/*
 * Tests the readers for challenge lists, the settling of coins after a challenge, and the progress
 * bar's frame. Settling takes the raw second half of a list, which the first reader passes on
 * unparsed.
 */
#include <gtest/gtest.h>

#include "challenges/challenge_bar.h"
#include "challenges/coin_challenge.h"
#include "challenges/daily_challenge.h"
#include "platform/io/encoding.h"

namespace pomvale::challenges {
namespace {

TEST(ChallengeList, EveryEntryEndsInItsMarkAndWhatFollowsTheLastIsDropped) {
    // `<:>` parts received from sent, and a bar ends each entry. `8;cut` has no bar before the
    // separator and is dropped, while the sent half keeps its unfinished `part`.
    const auto list = readChallengeList("7;u1;1000;50;1700000000;0|8;u2;12;5;1700000001;1|8;cut<:>sent|part");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->received.size(), 2u);
    EXPECT_EQ(list->received[0].id, 7);
    EXPECT_EQ(list->received[0].uid, "u1");
    EXPECT_EQ(list->received[0].coins, 50);
    EXPECT_EQ(list->received[1].type, ChallengeType::BoxJumps);
    EXPECT_EQ(list->received[1].ts, "1700000001");
    EXPECT_EQ(list->sent, "sent|part");

    EXPECT_TRUE(readChallengeList("7;u1;1000;50;1;0<:>")->received.empty()) << "no mark, no entry";
    EXPECT_TRUE(readChallengeList("1;short|<:>")->received.empty()) << "an entry cut short";
    // Without the full separator there is no list, which is not the same as a list with no
    // entries.
    for (const char* ignored : {"", "<:", "noauth"}) EXPECT_FALSE(readChallengeList(ignored)) << ignored;
}

TEST(ChallengeList, LossesTakeAtMostWhatIsLeftAndNamesStayText) {
    const std::string bob = base64Encode("bob"), mark = base64Encode("<b>Mark</b>");
    // The seventh field is the outcome: 1 means the other player won, 2 that they lost, 0 that it
    // is still open. The name follows in base64.
    const std::string sent = "1;x;100;500;0;0;1;" + bob + "|2;x;100;50;0;0;1;" + bob + "|3;x;100;40;0;0;2;" + mark +
                             "|4;x;100;30;0;0;0;" + bob + "|";
    // Losses share one balance: the first wants 500 and takes all 120, so the second finds 0. The
    // news still names the full stake beside the coins really taken.
    const std::vector<Settlement> settled = settle(sent, 120);
    ASSERT_EQ(settled.size(), 4u);
    EXPECT_EQ(settled[0].taken, 120);
    EXPECT_EQ(settled[0].news, "bob won the 500 coins challenge!<br>(-120 Coins)");
    EXPECT_EQ(settled[1].taken, 0) << "the first loss took all there was";
    EXPECT_EQ(settled[2].won, 40);
    // The name is escaped after decoding, because the news is markup with its own line break.
    EXPECT_EQ(settled[2].news, "&lt;b&gt;Mark&lt;/b&gt; lost the 40 coins challenge!<br>(+40 Coins)");
    EXPECT_EQ(std::tuple(settled[3].id, settled[3].taken, settled[3].won, settled[3].news),
              std::tuple(4, 0, 0, std::string()))
        << "an open challenge settles nothing";

    // Where the server says what it moved, that figure is settled and told, whatever the balance.
    const std::vector<Settlement> paid =
        settle("5;x;100;500;0;0;1;" + bob + ";30|6;x;100;50;0;0;2;" + bob + ";0|", 999);
    EXPECT_EQ(paid[0].taken, 30);
    EXPECT_EQ(paid[0].news, "bob won the 500 coins challenge!<br>(-30 Coins)");
    EXPECT_EQ(paid[1].won, 0);
    EXPECT_EQ(paid[1].news, "bob lost the 50 coins challenge!<br>(+0 Coins)");
}

TEST(ChallengeBar, FramesStayOnTheClipWhateverTheTarget) {
    // The clip has frames 1 to 500: half of the target gives 250, and values below or beyond it
    // stop at the ends. A target of zero or less counts as reached.
    const std::tuple<double, double, int> cases[] = {
        {500, 1000, 250}, {0, 1000, 1}, {1500, 1000, 500}, {-20, 1000, 1}, {5, 0, 500}, {5, -3, 500}, {1, 1e300, 1},
    };
    for (const auto& [value, target, frame] : cases)
        EXPECT_EQ(barFrame(value, target), frame) << value << "/" << target;
    EXPECT_EQ(percentOf(500, 1000), 50);
    EXPECT_EQ(percentOf(7, 0), 100);
}

TEST(DailyList, ReadsTheRecordsOfAJsonList) {
    // A numeric id becomes text, a missing field becomes empty and the bare 3 is skipped, leaving
    // two records.
    const auto list = readDailyList(R"([{"id": 41, "type": "nkick", "required": "ninjakick", "reward": "katana",
                                         "reward_name": "Katana"}, {"type": "coincollect"}, 3])");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0].id, "41");
    EXPECT_EQ((*list)[0].required, "ninjakick");
    EXPECT_EQ((*list)[1].required, "");
    EXPECT_FALSE(readDailyList("<html>"));
    // An empty array is a valid list with no records, unlike text that is not JSON.
    EXPECT_TRUE(readDailyList("[]")->empty());
}

}  // namespace
}  // namespace pomvale::challenges
