/*
 * Checks the proof of a race, which holds the player's own steps and the reports heard from
 * rivals. One test writes a proof as text and reads it back, one lists texts to be refused, and
 * one replays plain frames to see that the score depends on the proof alone.
 */
#include "rules/sim/race/proof.h"

#include <gtest/gtest.h>

#include "protocol/rooms/match.h"

namespace pomvale::sim {
namespace {

using namespace protocol::match;

TEST(RaceProof, ReadsBackEveryStepAndReportExactly) {
    RaceProof proof;
    // The two Rival steps are alike down to the time, and both must be kept. The first step names
    // no act and is the one that frames() counts.
    proof.steps = {{.at = Millis(33)},
                   {.at = Millis(40), .act = RaceAct::KeyDown, .arg = static_cast<std::uint32_t>(Control::Jump)},
                   {.at = Millis(41), .act = RaceAct::Rival},
                   {.at = Millis(41), .act = RaceAct::Rival},
                   {.at = Millis(90000), .act = RaceAct::KeyUp, .arg = 3},
                   {.at = Millis(90001), .act = RaceAct::Leave, .arg = 4}};
    // 0.1 + 0.2 is not quite 0.3, and the other values lie near the ends of what a double can
    // hold, so rounding in the text would break the equality below.
    proof.heard = {kPosition.heard(2, 0.1 + 0.2, -1e-300, 1.7976931348623157e308, 3), kCrouch.heard(4, true)};
    const std::optional<RaceProof> read = RaceProof::read(proof.text());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->steps, proof.steps);
    EXPECT_EQ(read->heard, proof.heard);
    EXPECT_EQ(read->lasted(), Millis(90001));
    EXPECT_EQ(read->frames(), 1u);
}

TEST(RaceProof, RefusesWhatIsNoProof) {
    for (const std::string_view text :
         {"", "33,", "33", "x33,|", "d33,|", "d33.70000,|", "33.1,|", "r33,|", "|i2:tjump", "|i2:tjump:n1:n2;",
          "r1,|i2:tnothing;", "-5,|", "99999999999,|", "r1,|i2:tjump:nx:n2;"}) {
        EXPECT_FALSE(RaceProof::read(text)) << text;
    }
    // The bar alone is a valid proof with no steps and no reports, while the empty text above is
    // refused.
    EXPECT_TRUE(RaceProof::read("|"));
}

TEST(RaceProof, AReplayOfPlainFramesRunsOnAndStopsWhereTheProofDoes) {
    RaceStart start{.seed = 7, .course = {0, 1, 2}, .mp_id = 1, .x = 100};
    RaceProof proof;
    const auto scoreAfter = [&](int frames) {
        proof.steps.clear();
        // Times are worked out from the frame number, 33, 66, 100, so the rounding does not add
        // up.
        for (int frame = 1; frame <= frames; ++frame) proof.steps.push_back({.at = Millis(frame * 1000 / 30)});
        return replay(proof, start).score;
    };
    EXPECT_EQ(scoreAfter(0), 0);
    EXPECT_LT(scoreAfter(10), scoreAfter(20));
    EXPECT_EQ(scoreAfter(20), scoreAfter(20)) << "the same proof, the same score";
}

}  // namespace
}  // namespace pomvale::sim
