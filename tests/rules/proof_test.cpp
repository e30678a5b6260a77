/*
 * Checks that a solo run, kept as a list of timed steps, can be written as text, read back and
 * played again with the same outcome. PlayedRun performs each step on a live run while recording
 * it, and replay() gets those steps and the seed and must arrive at the same rounds, scores and
 * challenge results. The last test covers texts that the reader has to refuse.
 */
#include "rules/sim/solo/proof.h"

#include <gtest/gtest.h>

#include "played_run.h"
#include "rules/sim/solo/goals.h"
#include "rules/sim/solo/payout.h"
#include "rules/sim/solo/run.h"

namespace pomvale::sim {
namespace {

using namespace std::chrono_literals;

// The play and its replay must use the same seed, since the world is laid out from it.
// Expectations such as the least score at death hold for this seed and may need another look if it
// changes.
constexpr std::uint64_t kSeed = 77;

TEST(Proof, AReplayEarnsWhatThePlayEarnedRoundByRound) {
    PlayedRun played({.startArmed = true, .owned = ownedBits({.pb_av = true})}, kSeed);
    played.play(3);
    ASSERT_EQ(played.paid.size(), 3u);

    // The replay below works from the text read back and not from the proof in memory, so anything
    // lost in writing would show up in the rounds.
    const std::optional<Proof> read = Proof::read(played.proof.text());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->start, played.proof.start);
    EXPECT_EQ(read->steps, played.proof.steps);
    EXPECT_EQ(read->lasted(), played.now);

    const Replay replayed = replay(*read, kSeed);
    ASSERT_EQ(replayed.rounds.size(), 3u);
    for (std::size_t round = 0; round < 3; ++round) {
        EXPECT_EQ(replayed.rounds[round].coins, played.paid[round].coins) << round;
        EXPECT_EQ(replayed.rounds[round].xp, played.paid[round].xp) << round;
    }
    // Guards the comparison above, which two rounds without any xp would also pass.
    EXPECT_GT(replayed.rounds[0].xp, 0);
    // A frame takes a byte, written in a character and a third.
    EXPECT_LT(played.proof.text().size(), static_cast<std::size_t>(played.now.count() / 1000 * 45 + 100));

    // Another seed lays out another world, which the same keys do not cross alike.
    const Replay elsewhere = replay(*read, kSeed + 1);
    // One differing round is enough. The check fails only if the other world also ends in three
    // rounds with the same xp in all of them.
    EXPECT_FALSE(elsewhere.rounds.size() == 3 && elsewhere.rounds[0].xp == replayed.rounds[0].xp &&
                 elsewhere.rounds[1].xp == replayed.rounds[1].xp && elsewhere.rounds[2].xp == replayed.rounds[2].xp);
}

TEST(Proof, ATrollBoxAndARevivePlayAgainAsTheyHappened) {
    PlayedRun played({}, kSeed);
    // The revive is taken in the same pass of play() in which the first results arrive, so play(1)
    // returns with the runner alive again and the box can be put ahead of it.
    played.revives = 1;
    played.play(1);
    ASSERT_EQ(played.revives, 0);
    const Vec runner = played.run.player.pos;
    // Steps carry whole numbers, so the position is cut to integers before it is performed and
    // recorded. Play and replay thus see the same box.
    played.take({.at = played.now,
                 .act = Act::TrollBox,
                 .x = static_cast<std::int32_t>(runner.x + 500),
                 .y = static_cast<std::int32_t>(runner.y)});
    played.play(2);

    const std::optional<Proof> read = Proof::read(played.proof.text());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->steps, played.proof.steps);
    const Replay replayed = replay(*read, kSeed);
    ASSERT_EQ(replayed.rounds.size(), played.paid.size());
    EXPECT_EQ(replayed.rounds.back().score, played.paid.back().score);
    EXPECT_EQ(replayed.chipsSpent, 1);
    // A chip found on the way pays for the revive: with none found one is needed, with one or more
    // found none is.
    EXPECT_EQ(replayed.chipsNeeded, std::max(0, 1 - replayed.chipsFound));

    // Negative and large coordinates have to survive the text as well, which the box near the
    // runner does not show.
    const Proof far{.steps = {{.at = 5ms, .act = Act::TrollBox, .x = -7, .y = -1'234'567}}};
    EXPECT_EQ(Proof::read(far.text())->steps, far.steps);
}

TEST(Proof, ADailyGoalIsReachedOnlyInTheReplay) {
    PlayedRun played({.startArmed = false, .daily = "gskate"}, kSeed);
    played.play(1);
    const Replay replayed = replay(played.proof, kSeed);
    ASSERT_EQ(replayed.rounds.size(), 1u);
    EXPECT_EQ(replayed.dailyReached, played.run.score >= kDailyGoalScore);
}

TEST(Proof, AChallengeIsDecidedByTheFirstLifeAsItsScreenDecidesIt) {
    using enum ChallengeEnd;
    using protocol::challenges::ChallengeType;
    // Play stops on the first frame that scores above 10 with the runner alive, so the same proof
    // beats a target of 10 but leaves one equal to its score open.
    PlayedRun ahead({.startArmed = false}, kSeed);
    ahead.playChallenge(10);
    ASSERT_FALSE(ahead.run.player.dead);
    EXPECT_EQ(replayChallenge(ahead.proof, kSeed, ChallengeType::Score, 10), Beaten);
    EXPECT_EQ(replayChallenge(ahead.proof, kSeed, ChallengeType::Score, ahead.run.score), Undecided)
        << "equalling the target does not beat it";

    PlayedRun died({.startArmed = false}, kSeed);
    died.playChallenge(std::nullopt);
    const int atDeath = died.run.score;
    // Half of the score must be a target that was clearly passed before the death. From 4 points
    // on it is at least 2 short of the final score.
    ASSERT_GE(atDeath, 4);
    EXPECT_EQ(replayChallenge(died.proof, kSeed, ChallengeType::Score, atDeath + 1), FellShort);
    EXPECT_EQ(replayChallenge(died.proof, kSeed, ChallengeType::Score, atDeath / 2), Beaten)
        << "a death after the target was passed is an ordinary one";
    // The next life is no longer the challenge's, however far it goes.
    died.play(2);
    // play() goes on from the steps already taken, as it sends Stand and Go only to an empty
    // proof. The later lives are therefore part of the same proof and must not alter the verdict.
    EXPECT_EQ(replayChallenge(died.proof, kSeed, ChallengeType::Score, atDeath + 1), FellShort);
}

TEST(Proof, TextsThatAreNoProofAreRefused) {
    // A good proof is read first, so that the refusals below cannot come from a reader that
    // refuses everything.
    const std::string steps = Proof{.steps = {{.at = 10ms}, {.at = 20ms, .act = Act::KeyDown, .arg = 1}}}.text();
    ASSERT_TRUE(Proof::read(steps));
    for (const std::string& text : {
             std::string(""), std::string("no separator"),
             std::string(",,,1,0;"),                  // a field short
             std::string(",,,1,0,,;"),                // a field over
             std::string(",,,x,0,;"),                 // flags that are no number
             std::string(",,,1,0,;A*"),               // a character that no step is written in
             std::string(",,,1,0,;Pw"),               // an act beyond the last
             std::string(",,,1,0,;AQA"),              // a key without its control
             std::string(",,,1,0,;AP____________8"),  // a delay of more than a day
         }) {
        EXPECT_FALSE(Proof::read(text)) << text;
    }
}

}  // namespace
}  // namespace pomvale::sim
