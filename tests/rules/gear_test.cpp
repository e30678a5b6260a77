/*
 * Scripts runs frame by frame and checks what power-ups, thrown things, guns, the football and the
 * dog do in them. A test builds a Track from owned power-ups, abilities or worn gear, puts props
 * in the runner's way and feeds play() a recording: a number lets that many frames pass, ! taps a
 * key, + holds it and - lets it go. The run's state, the sounds heard and the events are then read
 * back. Many expected frame counts are exact, so a change to a recording usually moves the numbers
 * below it.
 */
#include <gtest/gtest.h>

#include "rules/sim/solo/life_cycle.h"
#include "track.h"

namespace pomvale::sim {
namespace {

using enum PropKind;

// Ten saws stand from 100 to 280 ahead and must all go, while the one at 420 outlasts the wave.
// The second press must change nothing, so that same saw has to be there twelve frames later too.
TEST(PowerUps, AShockwaveClearsItsSurroundingsOnce) {
    Track track({.owned = kAllPowerUps});
    for (int i = 0; i < 10; ++i) track.put(Saw, 100 + 20 * i, 200);
    const PropId far = track.put(Saw, 420, 200);
    track.play("!M 12");
    EXPECT_EQ(track.run.prop_list.size(), 1u);
    EXPECT_TRUE(track.awarded("destroyer"));
    track.play("!M 12");
    EXPECT_TRUE(track.has(far));
}

TEST(PowerUps, TheSkipBoostChargesThenDashesElevenfoldThroughEverything) {
    // The highscores lie on both sides of the dash's end near 610 points: 300 is passed during it,
    // and 700 is left for the 115 ordinary frames that follow.
    Track track({.owned = kAllPowerUps, .friendsHighscores = {{"ann", 300}, {"bob", 50}, {"cy", 700}}});
    track.put(Box, 1000);
    track.put(Saw, 2000);
    track.play("!V");
    EXPECT_EQ(track.framesUntil([&] { return track.run.skipbooststate == SkipBoost::Dashing; }), 16);
    track.run.log.mp_logging = true;
    track.play("!J !P 1");
    EXPECT_EQ(protocol::parseRunLog(track.run.log.mp_log).size(), 11u);
    // The predicate is also a check: it runs as the frames go by, so the runner's place on the
    // stage is compared with kRunnerStart all through the dash and not just at its end.
    const auto dashIsOver = [&] {
        EXPECT_LT(getDist(track.run.camera.onStage(track.run.player.pos), kRunnerStart), 15) << "jolts must not add up";
        return track.run.skipbooststate == SkipBoost::Idle;
    };
    EXPECT_EQ(track.framesUntil(dashIsOver), 53);
    // Charging gives 16 points in 16 frames. The dash then lasts 54 frames, one for the log check
    // and the 53 just counted, at 11 points each: 16 + 594 = 610.
    EXPECT_NEAR(track.run.score, 16 + 54 * 11, 15);
    EXPECT_FALSE(track.run.player.dead || track.run.spawner.propSpawnEnabled);
    EXPECT_EQ(track.framesUntil([&] { return track.run.spawner.propSpawnEnabled; }), 15);

    // Props spawn again from here on, so the runner is made invincible by hand to live through the
    // next hundred frames.
    track.run.player.is_invi = true;
    track.frames(100);
    EXPECT_EQ(track.events<event::MarkerPassed>().size(), 2u);
    EXPECT_EQ(track.run.feats.xtra_xp, 2) << "the marker passed in the dash pays nothing";
}

TEST(Ninjastars, DestroyTheFirstBoxOrSawAndRunOut) {
    Track track = Track::wearing({.hands = "ninjastar"});
    // All three props share one height, so the star meets the pane first. It has to pass the
    // glass, spend itself on the box at 200 and leave the one at 240.
    const PropId pane = track.put(Glass, 150, 325);
    const PropId first = track.put(Box, 200, 325);
    const PropId second = track.put(Box, 240, 325);
    track.play("1 !X !J 7");
    EXPECT_EQ(track.run.jumps, 0) << "no jump during a throw";
    EXPECT_TRUE(track.has(pane) && !track.has(first) && track.has(second));

    // With the props gone nothing stops a star early. The sounds are counted over the whole track,
    // so the throw above is one of the kNinjastarsPerRun.
    track.run.prop_list.clear();
    for (int i = 0; i < 35; ++i) track.play("!X 4");
    track.frames(60);
    EXPECT_EQ(track.heard("kick"), kNinjastarsPerRun);
    EXPECT_TRUE(track.run.thrown.ninjastars.empty());
}

TEST(Hammer, FliesToTheNearestBoxAheadAndBackEvenIfThatIsGone) {
    for (const bool vanishes : {false, true}) {
        Track track = Track::wearing({.hands = "hammer"});
        // The throw comes before the boxes exist, so the target must be picked in flight. The box
        // at 100 is closer but hangs high at 200, and it has to be left alone.
        track.play("1 !X 2");
        const PropId tooNear = track.put(Box, 100, 200);
        const PropId target = track.put(Box, 200, kGroundY);
        track.frames(3);
        EXPECT_TRUE(track.has(target));
        if (vanishes) track.run.prop_list.remove(target);
        track.frames(1);
        EXPECT_TRUE(track.has(tooNear) && !track.has(target));
        // The target is gone in both cases by now, so the sound is what tells a box broken by the
        // hammer from one that was taken away.
        EXPECT_EQ(track.heard("wood_break"), vanishes ? 0 : 1);
        EXPECT_EQ(track.framesUntil([&] { return !track.run.thrown.cHammer; }), vanishes ? 3 : 4);
    }
}

TEST(NinjaKick, BreaksOneBoxOnceAFlight) {
    Track track({.abilities = {.ninj_av = true}});
    track.play("+J 10");
    const double y = track.run.player.pos.y;
    // Smaller y is higher up. Both boxes share one x, so height alone decides: the one 15 above
    // the runner stays and the one 25 below breaks.
    const PropId above = track.put(Box, -80, y - 15);
    const PropId below = track.put(Box, -80, y + 25);
    track.play("!X");
    EXPECT_TRUE(track.has(above) && !track.has(below));
    EXPECT_EQ(track.framesUntil([&] { return track.run.player.pose != Pose::NinjaKick; }), 11);
    // This box is put right at the runner's height in the same flight, so the count can stay at
    // one only if the second kick is refused.
    track.put(Box, -80, track.run.player.pos.y);
    track.play("!X");
    EXPECT_EQ(track.run.feats.boxes_kicked, 1);
    EXPECT_EQ(track.run.feats.xtra_xp, 5);
}

TEST(Guns, FireAtTheirPaceUntilEmpty) {
    struct Case {
        const char* gun;
        std::size_t pellets;
        int framesBetween;
        int rounds;
    };
    // Naming Case on the first entry gives the braced list its element type, and the other entries
    // are converted to it.
    for (const Case& c :
         {Case{"shotgun", 4, 21, 6}, {"iceshotgun", 7, 21, 12}, {"goldenshotgun", 3, 21, 24}, {"neongun", 1, 18, 20}}) {
        Track track = Track::wearing({.hands = c.gun});
        // The second press comes three frames after the first, too early to fire, so the pellets
        // in the air are those of a single shot.
        track.play("!X 3 !X");
        EXPECT_EQ(track.run.gun.sgbullets.size(), c.pellets) << c.gun;
        const auto firedAgain = [&] {
            track.play("!X");
            return track.run.gun.shotstamp == 2;
        };
        EXPECT_EQ(track.framesUntil(firedAgain), c.framesBetween) << c.gun;
        // Two shots are already gone and thirty more presses follow, which is beyond even the 24
        // rounds of the golden gun. The stamp must therefore stop at the number of rounds.
        for (int i = 0; i < 30; ++i) track.play("22 !X");
        track.frames(60);
        EXPECT_EQ(track.run.gun.shotstamp, c.rounds) << c.gun;
        EXPECT_TRUE(track.run.gun.sgbullets.empty() && !track.run.throwarm.playing) << c.gun;
    }
}

TEST(Guns, EachKindTreatsABoxInItsOwnWay) {
    // The two looks at the neighbour are twelve frames apart, which sets the golden gun apart: its
    // neighbour stands at first and is gone later, while the neon gun takes both props at once.
    struct Case {
        const char* gun;
        bool boxStands;
        bool neighbourStands;
        bool neighbourStandsLater;
    };
    for (const Case& c : {Case{"shotgun", false, true, true},
                          {"iceshotgun", true, true, true},
                          {"goldenshotgun", true, true, false},
                          {"neongun", false, false, false}}) {
        Track track = Track::wearing({.hands = c.gun});
        track.frames(1);
        const PropId box = track.put(Box, 90, 336);
        const PropId neighbour = track.put(Booster, 200, 250);
        track.play("!X 1 !P");
        EXPECT_EQ(track.has(box), c.boxStands) << c.gun;
        EXPECT_EQ(track.has(neighbour), c.neighbourStands) << c.gun;
        track.frames(12);
        EXPECT_EQ(track.has(neighbour), c.neighbourStandsLater) << c.gun;
    }
}

TEST(Guns, AFrozenSawShattersForOneXp) {
    Track track = Track::wearing({.hands = "iceshotgun"});
    track.frames(1);
    const PropId saw = track.put(Saw, 90, 336);
    // Ten frames are enough to reach a prop 90 ahead, so the runner's survival is tested along
    // with the shattering.
    track.play("!X 10");
    EXPECT_FALSE(track.has(saw) || track.run.player.dead);
    EXPECT_EQ(track.heard("freeze"), 1);
    EXPECT_EQ(track.run.feats.xtra_xp, 1);
}

TEST(Football, AKickBouncesThreeTimesAndALostBallFreesTheKey) {
    Track track = Track::wearing({.shoes = "soccershoes", .hands = "shotgun"});
    const Football& ball = track.run.football;
    track.play("19 !X 2");
    EXPECT_TRUE(ball.flying);
    track.run.standing = true;
    track.framesUntil([&] { return !ball.flying; });
    EXPECT_EQ(track.heard("footballkick") - track.heard("footballkick2"), 3);
    EXPECT_TRUE(ball.newBest && ball.fbbest > 80);

    track.run.standing = false;
    track.run.player.is_invi = true;
    // The box is placed from the ball's own position and not with put(), because it has to stand
    // 400 beyond the ball wherever that came to rest.
    track.run.prop_list.add(Box, {ball.pos.x + 400, 373});
    EXPECT_GT(track.framesUntil([&] { return !ball.visible; }), 0);
    track.play("!X");
    // The first press went to the ball and cost no round. With the ball lost the same key fires,
    // which leaves 5 of the shotgun's 6 rounds.
    EXPECT_EQ(track.run.gun.shotgun_rounds, 5);
    respawn(track.run);
    EXPECT_TRUE(ball.visible && !ball.newBest && ball.fbbest > 80);
}

TEST(Dog, FollowsNineFramesLateAndIsKnockedOverWhereTheRunnerDied) {
    Track track({.abilities = {.doge = true}});
    track.play("20 +J 5");
    const Vec runner = track.run.player.pos;
    track.play("-J 9");
    const Pet& dog = *track.run.pet;
    EXPECT_EQ(dog.pos, (runner + Vec{0, 24}));
    EXPECT_EQ(track.heard("petjump"), 1);

    track.put(Box, 400);
    track.framesUntil([&] { return track.run.player.dead; });
    // The dog learns of the death late as well: 7 frames until petdead and 2 more until it is
    // knocked over add up to its lag of nine.
    EXPECT_EQ(track.framesUntil([&] { return dog.petdead; }), 7);
    EXPECT_EQ(track.framesUntil([&] { return dog.pose == Pet::Pose::KnockedOver; }), 2);
    track.frames(100);
    EXPECT_NEAR(track.run.player.pos.x - dog.pos.x, 192, 2);
    // Nine frames of lag need a trail of about ten places, so a longer log would mean that old
    // places are not dropped.
    EXPECT_LE(dog.poslog.size(), 10u);
}

}  // namespace
}  // namespace pomvale::sim
