/*
 * Spins three reels to given results and follows them along a simulated clock. A spin stops the
 * reels in turn, then checks for a win a little after the last stop; sounds and wins arrive
 * through callbacks that the fixture records.
 */
#include "market/bank/reel_set.h"

#include <gmock/gmock.h>

#include "support/test_stage.h"

namespace pomvale::market {
namespace {

using namespace std::chrono_literals;

class ReelSetTest : public test::StageTest {
protected:
    Node& owner = stage.add<Node>("owner", {0, 0});
    figure::outfit_disp& a = owner.add<figure::outfit_disp>("a", Point{}, 20.0);
    figure::outfit_disp& b = owner.add<figure::outfit_disp>("b", Point{}, 20.0);
    figure::outfit_disp& c = owner.add<figure::outfit_disp>("c", Point{}, 20.0);
    // The reels take pointers to the three displays, so a, b and c must be declared, and so
    // constructed, before this member.
    ReelSet reels{owner, {&a, &b, &c}, 20};
    Random random{3};
    static constexpr std::string_view kPictures[] = {"fez", "afro", "wizard"};
    std::vector<std::string> sounds;
    int wins = 0;

    ReelSetTest() {
        reels.random = &random;
        reels.setPictures(kPictures);
        reels.sound = [this](const SoundName& name) { sounds.push_back(name.text()); };
        reels.onWin = [this] { ++wins; };
    }
    // Times count from the start of the test, not from the previous step.
    void at(Millis time) {
        scheduler.advanceTo(time);
        frames(1);
    }
};

TEST_F(ReelSetTest, StopsOnTheRoomsResultsOneReelAfterAnotherAndWinsOnThreeAlike) {
    reels.spin({"fez", "fez", "fez"});
    at(300ms);
    EXPECT_TRUE(reels.turning());
    at(700ms);
    EXPECT_EQ(a.item_name(), "fez");
    at(1500ms);
    EXPECT_FALSE(reels.turning());
    // All reels have stopped, yet the win comes later, between 1500 and 1750 ms.
    EXPECT_EQ(wins, 0);
    at(1750ms);
    EXPECT_EQ(wins, 1);
    EXPECT_THAT(sounds,
                testing::ElementsAre("rareslotspin", "rareslotstop", "rareslotstop", "rareslotstop", "rareslotwin"));
}

TEST_F(ReelSetTest, ASpinThatComesEarlyKeepsTheEarlierOnesTimersFromItsReels) {
    reels.spin({"fez", "fez", "fez"});
    at(1500ms);
    reels.spin({"afro", "wizard", "fez"});
    // The first spin's win check falls due now; it must neither win nor read the second's results.
    at(1750ms);
    EXPECT_EQ(wins, 0);
    at(1500ms + 1500ms);
    EXPECT_EQ(a.item_name(), "afro");
    EXPECT_EQ(b.item_name(), "wizard");
    EXPECT_EQ(c.item_name(), "fez");
    // This is 1800 ms after the second spin, late enough for its own win check to have run.
    at(1500ms + 1800ms);
    EXPECT_EQ(wins, 0) << "two alike are no win";
}

}  // namespace
}  // namespace pomvale::market
