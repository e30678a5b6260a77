/*
 * Runs the solo game frame by frame on a Track and checks what follows a death: the ragdoll, the
 * wait for results, second chance, retry, troll boxes, forged values and the run log. Outcomes are
 * read from the run's state and from the events the track has gathered. Those events accumulate,
 * so their counts cover the track's whole life and would show a result or total booked twice.
 */
#include "rules/sim/solo/death.h"

#include <gmock/gmock.h>

#include "rules/sim/solo/life_cycle.h"
#include "track.h"

namespace pomvale::sim {
namespace {

using enum PropKind;
using testing::ElementsAre;
using testing::Field;

// Returns once the player is dead, so frames counted afterwards start from the death.
void crash(Track& track, PropKind kind = Box) {
    track.put(kind, 30);
    track.framesUntil([&] { return track.run.player.dead; });
}

// Gives -1 when no results come within the frames that framesUntil tries, as the retry and held
// cases expect.
int framesToResults(Track& track) {
    return track.framesUntil([&] { return !track.events<event::ResultsDue>().empty(); });
}

TEST(Death, StopsTheWorldAndTheRagdollComesToRestOnTheFloor) {
    Track track;
    track.frames(50);
    crash(track);
    const Camera stopped = track.run.camera;
    EXPECT_TRUE(track.awarded("noob"));
    EXPECT_EQ(framesToResults(track), 30);
    track.frames(200);
    EXPECT_EQ(track.run.camera.x, stopped.x);
    EXPECT_EQ(track.events<event::ResultsDue>().size(), 1u);

    const Ragdoll& rag = track.run.ragdolls.at(0);
    EXPECT_FALSE(rag.sliced_done);
    for (std::size_t joint = 0; joint < kJointCount; ++joint) {
        // Joint positions are relative to the ragdoll's own, so the two are added before comparing
        // with the floor.
        EXPECT_THAT(rag.pos.y + rag.nodes[joint].pos.y, testing::AllOf(testing::Gt(310), testing::Le(390)));
        EXPECT_LT(getDist(rag.nodes[joint].pos, rag.nodes[rag.stickTarget(joint)].pos), 24);
    }
    EXPECT_LE(track.heard("touch") + track.heard("hit"), 9) << "each joint but head and neck sounds once";
}

TEST(Death, ASawCutsAtOnceButOnlyALaterCutIsPainless) {
    Track sawn;
    crash(sawn, Saw);
    sawn.frames(100);
    EXPECT_TRUE(sawn.run.ragdolls.at(0).sliced_done);
    EXPECT_FALSE(sawn.awarded("painlessslice"));

    Track tumbled;
    crash(tumbled);
    tumbled.frames(60);
    const Ragdoll& rag = tumbled.run.ragdolls.at(0);
    // The prop that killed the runner is taken away and a saw laid on the hip, so this cut falls
    // after the death, and one frame is enough.
    tumbled.run.prop_list.clear();
    tumbled.run.prop_list.add(Saw, rag.pos + rag.nodes[kHip].pos);
    tumbled.frames(1);
    EXPECT_TRUE(tumbled.awarded("painlessslice"));
}

TEST(Death, RightAfterAPauseBooksTheScore) {
    Track track;
    track.play("100 !P 10");
    EXPECT_EQ(track.run.score, 0);
    track.play("!P");
    crash(track);
    EXPECT_EQ(track.events<event::Totals>().at(0).meters, 101);
}

TEST(SecondChance, ClearsTheWayGoesOnAtTheOldSpeedAndBooksEachLifeOnce) {
    Track track({.owned = kAllPowerUps});
    track.play("!J 50 !M 20 !P 3 !P 30");
    // Taken before the crash, since death stops the camera.
    const double speed = track.run.camera.mapspeed;
    crash(track);
    track.frames(60);
    preRevive(track.run);
    EXPECT_EQ(track.framesUntil([&] { return !track.run.player.dead; }), 24);
    EXPECT_NEAR(track.run.camera.mapspeed, speed, 0.01);
    EXPECT_TRUE(track.run.prop_list.empty() && track.run.ragdolls.empty() && track.run.used2ndChance);

    track.frames(50);
    crash(track);
    const auto totals = track.events<event::Totals>();
    ASSERT_EQ(totals.size(), 2u);
    // The second life books only its own share: both totals add up to the score, and the one jump
    // is not counted twice.
    EXPECT_EQ(totals[0].meters + totals[1].meters, track.run.score);
    EXPECT_EQ(totals[0].jumps + totals[1].jumps, 1);
    EXPECT_TRUE(track.events<event::Cheated>().empty());
}

TEST(Retry, StartsAfreshAndCancelsTheResults) {
    Track track({.abilities = abilitiesOf({.hands = "shotgun"}), .owned = kAllPowerUps, .startArmed = false});
    track.put(Booster, 50);
    track.play("1 !X !B 20");
    EXPECT_FALSE(track.run.player.is_boosting);
    // The respawn follows at once, while the wait for results still runs; the -1 below shows it
    // was called off.
    die(track.run, {}, Prop{});
    respawn(track.run);

    EXPECT_EQ(track.run.camera.onStage(track.run.player.pos), kRunnerStart);
    EXPECT_EQ(track.run.camera.mapspeed, kStartSpeed);
    EXPECT_EQ(track.run.gun.shotgun_rounds, 6);
    EXPECT_TRUE(track.run.armed.pb_av && track.run.ragdolls.empty());
    EXPECT_EQ(framesToResults(track), -1);
}

TEST(TrollBox, VerdictsAndTheWaitForResults) {
    const auto verdict = [](bool trolled) { return Field(&event::TrollVerdict::trolled, trolled); };
    for (const bool connected : {false, true}) {
        Track track;
        track.run.trollConnected = connected;
        spawnTrollBox(track.run, {300, 373});
        track.framesUntil([&] { return track.run.player.dead; });
        EXPECT_THAT(track.events<event::TrollVerdict>(), ElementsAre(verdict(true)));
        // With a troller connected the wait is 90 frames instead of 30; asking again through
        // showstats brings no second result.
        EXPECT_EQ(framesToResults(track), connected ? 90 : 30);
        showstats(track.run);
        EXPECT_EQ(track.events<event::ResultsDue>().size(), 1u);
    }

    // Once the troller's room owns up to the kill, the results wait for the victim; a lost troller lets them out.
    Track held;
    held.run.trollConnected = true;
    spawnTrollBox(held.run, {300, 373});
    held.framesUntil([&] { return held.run.player.dead; });
    holdResultsForTroller(held.run);
    EXPECT_EQ(framesToResults(held), -1);
    trollerLost(held.run);
    // A second loss must not release the results again.
    trollerLost(held.run);
    held.frames(1);
    EXPECT_EQ(held.events<event::ResultsDue>().size(), 1u);
    Track dodged;
    spawnTrollBox(dodged.run, {300, 100});
    dodged.frames(100);
    crash(dodged);
    EXPECT_THAT(dodged.events<event::TrollVerdict>(), ElementsAre(verdict(false), verdict(false)));
}

TEST(Integrity, ValuesChangedFromOutsideBan) {
    Track track;
    track.frames(20);
    track.run.armed.sw_av.value = true;
    track.play("!M");
    crash(track);
    for (const int forged : {1, 9999}) {
        // Writing to value directly changes the number behind the run's back. Each reason below
        // appears once, and the score ends at 0.
        track.run.score.value = forged;
        track.frames(2);
    }
    const auto reason = [](std::string_view text) { return Field(&event::Cheated::reason, text); };
    EXPECT_THAT(
        track.events<event::Cheated>(),
        ElementsAre(reason("Hacked game variables"), reason("Hacked singleplayer-score"), reason("Hacked highscore")));
    EXPECT_EQ(track.run.score, 0);
}

TEST(RunLog, IsWrittenInItsFormat) {
    Track track;
    RunLog& log = track.run.log;
    log.mp_logging = true;
    track.play("1 !P 3 !P");
    log.prop(track.run.now, 16, 1100.25);
    track.run.player.pos = {351.5, -0.5};
    log.position(track.run.now, track.run.player);
    log.die(track.run.now, {10.5, -2.5e-7});
    log.respawn(track.run.now);
    // Positions are rounded, 351.5 to 352 and -0.5 to 0, while prop and death places keep their
    // fractions.
    EXPECT_EQ(log.mp_log, "33:107+352+2;133:prop+16+1100.25;133:352+0+2;133:die+10.5+-2.5e-7;133:respawn+;");

    log.restart(Millis(0xFFFFFFF0));
    // The clock passes 32 bits here: 0x100000010 - 0xFFFFFFF0 = 0x20, which is 32.
    EXPECT_EQ(log.get_log_time(Millis(0x100000010)), 32u);
}

}  // namespace
}  // namespace pomvale::sim
