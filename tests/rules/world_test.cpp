/*
 * Plays short solo runs through `Track` and checks what the world does to the runner: groups,
 * spawning, panes, pickups, level rows and a daily challenge. A test sets up its track, plays keys
 * or frames, then reads the state of the run and the events it kept. Many expected values are
 * frame counts or positions after a number of frames, so they depend on the 30 frames a second of
 * `Track`.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "rules/sim/solo/life_cycle.h"
#include "track.h"

namespace pomvale::sim {
namespace {

using enum PropKind;

/// For each group, a way through at the speeds 10, 20 and 30, starting 25 frames before it.
const std::array<std::array<const char*, 3>, 18> kWaysThrough{{
    {"2 +J 48", "2 +J 48", "2 +J 48"},
    {"2 +J 48", "2 +J 48", "2 +J 48"},
    {"2 +J 48", "2 +J 48", "2 +J 48"},
    {"2 +J 48", "2 +J 48", "2 +J 48"},
    {"2 +J 48", "2 +J 48", "2 +J 48"},
    {"2 +S 31", "2 +S 27", "2 +S 26"},
    {"2 +S 32", "2 +S 28", "2 +S 26"},
    {"2 +S 39", "2 +S 31", "2 +S 29"},
    {"7 +J 71", "2 +J 48", "2 +J 48"},
    {"15 +J 58", "16 +J 58", "15 +J 48"},
    {"2 +J 48", "2 +J 48", "2 +J 48"},
    {"19 +J 48", "3 +J 48", "2 +J 48"},
    {"2 +S 49", "2 +S 36", "2 +S 32"},
    {"65", "45", "39"},
    {"9 +J 48", "2 +S 40", "2 +S 35"},
    {"2 +J 48", "2 +J 48", "2 +J 48"},
    {"115", "14 +J 55", "6 +J 49"},
    {"72", "30 +J 37", "2 +S 4 +J 2 -J 27"},
}};

TEST(Groups, EachCanBePassedAtEverySpeedWithPlainShoes) {
    ASSERT_EQ(entity_cont.size(), kWaysThrough.size());
    for (std::size_t index = 0; index < entity_cont.size(); ++index) {
        for (const int speed : {10, 20, 30}) {
            SCOPED_TRACE(testing::Message() << "group " << index << " at speed " << speed);
            Track track;
            track.run.camera.mapspeed = speed;
            // The lead of 25 frames that the recordings count on: at speed 20 the group starts 500
            // ahead, and `speed / 10 - 1` picks column 1.
            const double x = kRunnerStart.x + 25 * speed;
            spawnRandProp(track.run, x, entity_cont[index]);
            track.play(kWaysThrough[index][speed / 10 - 1]);
            EXPECT_FALSE(track.run.player.dead);
            // Being alive is not enough: the runner must be beyond the group's far end and back on
            // the ground, so a way that stops short or ends in mid-air fails too.
            EXPECT_GT(track.run.player.pos.x, x + groupWidth(entity_cont[index]) + 60);
            EXPECT_EQ(track.run.player.pos.y, kGroundY);
        }
    }
}

TEST(Spawner, GroupsFollowEachOtherAtTheSpacingAndAreDroppedBehindTheView) {
    Track track;
    // Replaces the spawner that `Track` switched off with a default one.
    track.run.spawner = {};
    precalcPropSpawn(track.run);
    EXPECT_GE(track.run.spawner.lastentgroup_x, kViewWidth);
    track.run.player.is_invi = true;
    int groups = 0;
    for (int i = 0; i < 2000; ++i) {
        const Spawner before = track.run.spawner;
        track.frames(1);
        const double gap = track.run.spawner.lastentgroup_x - before.lastentgroup_x;
        if (gap == 0) continue;
        ++groups;
        // The distance after which the next group is due. The run moves in steps of `mapspeed`, so
        // the group comes late by less than one step: at speed 10 the overshoot lies between 0 and
        // 10.
        const double least = before.lastentgroup_width + kViewWidth / 2 - before.ent_dist_diff;
        EXPECT_THAT(gap - least, testing::AllOf(testing::Gt(0), testing::Lt(track.run.camera.mapspeed)));
    }
    EXPECT_GT(groups, 30);
    EXPECT_LT(track.run.prop_list.size(), 45u);
    EXPECT_TRUE(track.awarded("little_run") && track.awarded("normal_run") && !track.awarded("big_run"));
}

TEST(Spawner, TheEasyWayGoesToAHighCrossingOfThisRun) {
    struct Case {
        const char* recording;
        bool retried;
        bool awarded;
    };
    // The first two cases differ in the jump alone, the last repeats the jump after a respawn,
    // which costs the award.
    for (const Case& c : {Case{"+J 40", false, true}, {"40", false, false}, {"+J 40", true, false}}) {
        Track track;
        track.run.ach_easy_data = 200;
        if (c.retried) respawn(track.run);
        track.play(c.recording);
        EXPECT_EQ(track.awarded("theeasyway"), c.awarded) << c.recording << c.retried;
    }
}

TEST(Props, BrokenPanesPushBackAndSoundAtMostTwiceASecond) {
    Track track;
    for (const double ahead : {100, 190, 270}) track.put(Glass, ahead);
    // Nine frames are enough to break the first pane and catch its push and its 10 pieces, before
    // the second adds more.
    track.frames(9);
    EXPECT_NEAR(track.run.player.moveX, -1.3636, 1e-3);
    EXPECT_EQ(track.run.debrees.pieces.size(), 10u);
    // By now 34 frames, just over a second, have broken three panes, but one of the breaks made no
    // sound.
    track.frames(25);
    EXPECT_TRUE(track.run.prop_list.empty());
    EXPECT_EQ(track.heard("glassbreak"), 2);
    track.frames(200);
    EXPECT_TRUE(track.run.debrees.pieces.empty());
}

TEST(Props, CoinsAndChipsAreTakenOnceAndEmptySpotsNever) {
    Track track;
    using enum Pickup::Kind;
    // The second coin hangs 150 higher than the first, so a runner who does not jump takes one of
    // the two.
    track.run.coinlist = {{Coin, {200, 350}}, {Chip, {240, 350}}, {EmptySpot, {280, 350}}, {Coin, {300, 200}}};
    track.frames(30);
    EXPECT_EQ(track.run.collected_coins, 1);
    EXPECT_EQ(track.events<event::ChipCollected>().size(), 1u);
}

TEST(Level, RowsAppearInViewAndOnlyBrokenPanesStayAway) {
    Track track({.level = true});
    const double nan = std::nan("");
    // Of the six rows, the first two become props. The third is too far ahead, kind 5 makes
    // neither a prop nor a coin, and a row with NaN for a coordinate is passed over.
    track.run.level->dyn_props = {{180, 373, 2}, {500, 13, 1}, {2000, 13, 3}, {300, 373, 5}, {nan, 1, 1}, {1, nan, 1}};
    track.run.level->winflag = 1000;
    track.frames(1);
    EXPECT_EQ(track.run.prop_list.size(), 2u);
    EXPECT_TRUE(track.run.coinlist.empty());

    // Taking the prop out of the list stands in for breaking it: ten frames later its row has not
    // put it back, and the box of the first row is what remains.
    track.run.prop_list.remove(track.run.level->dyn_props[1].prop);
    track.frames(10);
    ASSERT_EQ(track.run.prop_list.size(), 1u);
    EXPECT_TRUE(track.run.prop_list.begin()->is(Box));

    track.frames(200);
    EXPECT_EQ(track.events<event::LevelWon>().size(), 1u);
    EXPECT_EQ(track.run.player.pose, Pose::Win);
    EXPECT_NEAR(track.run.player.pos.x, 1025, 6);
}

TEST(DailyChallenge, AMissedCoinPausesTheRunAndThenKills) {
    Track track({.daily = Daily::CollectEveryCoin});
    track.run.coinlist = {{Pickup::Kind::Coin, {200, 100}}};
    track.play("!P");
    // `framesUntil` plays a frame before it asks, so a pause caused by the tap of P would give 1.
    // The pause at 16 comes from the coin.
    EXPECT_EQ(track.framesUntil([&] { return track.run.game_paused; }), 16);
    EXPECT_EQ(track.framesUntil([&] { return !track.run.game_paused; }), 54);
    track.frames(3);
    EXPECT_TRUE(track.run.player.dead);
}

}  // namespace
}  // namespace pomvale::sim
