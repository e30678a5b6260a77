/*
 * Checks how the runner moves: jump arcs, collisions, slides, the band it keeps to on the stage,
 * air jumps, wings and key repeats. Tests play short recordings on a Track and compare position,
 * pose, speed and sounds, many of them from tables in which neighbouring rows differ by one input.
 * Heights are measured down from the top, so a jump makes y smaller and kGroundY is the value on
 * the floor.
 */
#include <gtest/gtest.h>

#include "track.h"

namespace pomvale::sim {
namespace {

using enum PropKind;

TEST(Motion, JumpArcs) {
    struct Arc {
        const char* shoes;
        const char* recording;
        int frames;
        double peak;
    };
    for (const Arc& arc : {Arc{"", "!J", 20, 51.9}, {"", "+J", 48, 251.7}, {"jumpershoes", "+J", 58, 347.8}}) {
        Track track = Track::wearing({.shoes = arc.shoes});
        track.play(arc.recording);
        double peak = 0;
        // The predicate notes the highest point as the frames pass. It ends on exact equality, so
        // landing has to set y to kGroundY itself and not to something close to it.
        const int frames = track.framesUntil([&] {
            peak = std::max(peak, kGroundY - track.run.player.pos.y);
            return track.run.player.pos.y == kGroundY;
        });
        EXPECT_EQ(frames, arc.frames);
        EXPECT_NEAR(peak, arc.peak, 0.05);
        // In the held rows the key is still down here, so these ten frames show that landing does
        // not start another jump.
        track.frames(10);
        EXPECT_EQ(track.run.player.pos.y, kGroundY) << "a held jump must not rise again";
    }
}

TEST(Motion, RecordedInputsEndWhereTheyShould) {
    struct Placed {
        PropKind kind;
        double ahead;
        double y = 373;
        Joined gotbox = Joined::None;
    };
    struct Case {
        const char* what;
        std::vector<Placed> props;
        const char* recording;
        bool dead;
        Pose pose;
    };
    // The boxes stand 40 apart with gotbox left at None, so the runner has to cross the seams of a
    // row that nothing marks as joined.
    const std::vector<Placed> row{{Box, 150}, {Box, 190}, {Box, 230}, {Box, 270}, {Box, 310}};
    // Rows are best read in pairs. A box at 100 is missed after six frames and hit on the seventh.
    // At about 10 a frame, one at 325 is met some 22 frames later, near frame 30, when
    // invincibility has just run out.
    const Case cases[] = {
        {"a frame short of a box", {{Box, 100}}, "6", false, Pose::Run},
        {"into a box", {{Box, 100}}, "7", true, Pose::Run},
        {"into a hanging box", {{Box, 100, 333}}, "15", true, Pose::Run},
        {"under a hanging box", {{Box, 100, 333}}, "+S 15", false, Pose::Crouch},
        {"under a hanging saw", {{Saw, 100, 333}}, "+S 15", false, Pose::Crouch},
        {"up into a box", {{Box, 60, 260}}, "+J 10", true, Pose::Jump},
        {"along a level's row of unjoined boxes", row, "3 +J 3 -J 27", false, Pose::Run},
        {"through a box, invincible", {{Box, 100}}, "!N 20", false, Pose::Run},
        {"into a box as invincibility ends", {{Box, 325}}, "!N 30", true, Pose::Run},
        {"a tap keeps the running pose", {}, "!J 5", false, Pose::Run},
        {"a slide pressed in the air starts on landing", {}, "+J 1 -J +S 30", false, Pose::Crouch},
        {"unless it is let go first", {}, "+J 1 -J +S 5 -S 25", false, Pose::Run},
        {"a pause lets go of the slide", {}, "+S 2 !P 5 !P 1", false, Pose::Run},
        {"a boost from the floor", {}, "!B 5", false, Pose::Boost},
        {"a boost ends on landing with jump held", {}, "+J 3 !B 150", false, Pose::Jump},
    };
    for (const Case& c : cases) {
        // A fresh track for each row keeps one row's death or spent power-up out of the next, and
        // owning them all is what lets !N and !B work.
        Track track({.owned = kAllPowerUps});
        for (const Placed& prop : c.props) track.put(prop.kind, prop.ahead, prop.y, prop.gotbox);
        track.play(c.recording);
        EXPECT_EQ(track.run.player.dead, c.dead) << c.what;
        EXPECT_EQ(track.run.player.pose, c.pose) << c.what;
    }
}

TEST(Motion, TheRunnerStaysInItsBandAndRunnerShoesTrimTheSpeed) {
    Track plain;
    Track shod = Track::wearing({.shoes = "runnershoes"});
    for (Track* track : {&plain, &shod}) track->play("+R 200");
    EXPECT_DOUBLE_EQ(plain.run.camera.onStage(plain.run.player.pos).x, 310);
    // A lower bound: 10 + 0.4 + 0.45 = 10.85.
    EXPECT_GT(plain.run.camera.mapspeed, 10 + 200 * 0.002 + 100 * 0.0045);
    EXPECT_NEAR(shod.run.camera.mapspeed - plain.run.camera.mapspeed, 1.19, 0.011);

    // Holding left for long enough brings the runner to the other edge of the band, 80 against
    // 310, and the shoes' trim to its negative limit, where it must stop.
    shod.play("-R +L 300");
    EXPECT_NEAR(shod.run.camera.onStage(shod.run.player.pos).x, 80, 1e-9);
    EXPECT_EQ(shod.run.camera.shoesspeed, -kMaxShoesSpeed);
}

TEST(Motion, APadLaunchesOnceAndTheCameraFollows) {
    Track track;
    track.put(Booster, 50);
    track.frames(20);
    EXPECT_EQ(track.heard("boostpad"), 1);
    // The runner is above the top of the world's first screen while its place on the stage is held
    // at 70, so the camera must have moved up with it.
    EXPECT_LT(track.run.player.pos.y, 0);
    EXPECT_DOUBLE_EQ(track.run.camera.onStage(track.run.player.pos).y, 70);
}

TEST(Motion, AirJumpsAndTheirCombos) {
    struct Case {
        const char* shoes;
        int jumps;
        int xp;
    };
    // Nine presses in one flight. Air jumps count as box jumps, which pay 2, 4, 6 and then 7 each.
    for (const Case& c : {Case{"", 1, 0}, {"neonshoes", 2, 2}, {"darkwizardshoes", 7, 33}}) {
        Track track = Track::wearing({.shoes = c.shoes});
        track.frames(1);
        for (int i = 0; i < 9; ++i) track.play("!J 2");
        EXPECT_EQ(track.run.jumps, c.jumps) << c.shoes;
        EXPECT_EQ(track.run.feats.xtra_xp, c.xp) << c.shoes;
        // Long enough to land, which ends the combo but keeps its best length, one less than the
        // number of jumps.
        track.frames(200);
        EXPECT_EQ(track.run.feats.boxjump_combo, 0);
        EXPECT_EQ(track.run.feats.boxjump_highscore, c.jumps - 1);
    }
}

TEST(Motion, WingsFlapOutsideTheSomersaultAndNotTooOften) {
    Track track = Track::wearing({.back = "wings"});
    // The sounds add up over the whole track. One of these two presses flaps, one of the next two,
    // and two of the last three.
    track.play("+J 2 !X 3 !X");
    EXPECT_EQ(track.heard("wingflap"), 1);
    track.play("4 !X 8 !X");
    EXPECT_EQ(track.heard("wingflap"), 2);
    track.play("7 !X 7 !X 7 !X");
    EXPECT_EQ(track.heard("wingflap"), 4) << "three flaps, and one regained";
}

TEST(Controls, RepeatsDoNothingButSlide) {
    // Neon shoes allow a second jump in the air, so a repeat taken for a new press would show as
    // jumps == 2.
    Track track({.abilities = abilitiesOf({.shoes = "neonshoes"})});
    track.play("1 +J 3");
    keydown(track.run, Control::Jump, true);
    keydown(track.run, Control::Pause, true);
    EXPECT_EQ(track.run.jumps, 1);
    EXPECT_FALSE(track.run.game_paused);
    track.play("-J 60");
    keydown(track.run, Control::Slide, true);
    EXPECT_TRUE(track.run.player.is_crouching);
}

}  // namespace
}  // namespace pomvale::sim
