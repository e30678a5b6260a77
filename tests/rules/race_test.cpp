/*
 * Checks the race rules with one local player and rivals that are moved by reports. The fixture
 * places three runners and starts the round, and frames() drives the clock and the loop together.
 * What the player does is collected in race.reports and what the screen should learn in
 * race.events, while applyReport() feeds in what the rivals did. Both lists keep growing until a
 * test empties them, so the counts cover everything since then.
 */
#include "rules/sim/race/race.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "rules/sim/race/local_runner.h"

namespace pomvale::sim {
namespace {

constexpr unsigned kMe = 1, kRival = 2, kOther = 3;

/// The player and two rivals, running on an empty course.
class RaceTest : public testing::Test {
protected:
    RaceTest() {
        spawnOwnPlayer(race, kMe, 100);
        spawnPlayer(race, kRival, 140, "");
        spawnPlayer(race, kOther, 180, "");
        startRoundRun(race);
    }

    // The clock is set before the loop runs, and the frame number is kept between calls, so time
    // goes on where the last call stopped: 33, 66, 100 ms.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            advanceClock(race, Millis(++frame * 1000 / 30));
            loop(race);
        }
    }

    PropId put(PropKind kind, double x, double y = 373) { return race.prop_list.add(kind, {x, y}); }
    RemoteRunner& rival() { return *returnPlayer(race, kRival); }

    // Returns copies in the order of the list and leaves the list as it was, so asking twice
    // counts the same entries again.
    template <typename Kind>
    std::vector<Kind> all(const auto& list) const {
        std::vector<Kind> found;
        for (const auto& entry : list) {
            if (const auto* wanted = std::get_if<Kind>(&entry)) found.push_back(*wanted);
        }
        return found;
    }

    Race race{Random(1)};
    int frame = 0;
};

TEST(RaceGroups, AreTheSoloOnesWithoutCoinsAndWithOneMoreBox) {
    // Both tables are indexed by the group's number, so they need an entry for each of the
    // kRaceGroupCount groups.
    const std::size_t sizes[] = {2, 1, 3, 4, 5, 2, 3, 3, 10, 8, 4, 5, 11, 11, 9, 3};
    const double widths[] = {20, 20, 20, 60, 180, 20, 20, 100, 340, 100, 20, 300, 180, 336, 260, 100};
    for (std::size_t number = 0; number < kRaceGroupCount; ++number) {
        EXPECT_EQ(raceGroup(number).size(), sizes[number]) << number;
        EXPECT_EQ(groupWidth(raceGroup(number)), widths[number]) << number;
    }
}

TEST_F(RaceTest, EveryRoundLaysOutTheSameCourse) {
    const auto boxesOfARound = [&] {
        std::vector<double> xs;
        race.player.is_invi = true;
        // Ids grow as props are added, so remembering the last one takes each prop once, though it
        // stays in the list for many frames.
        for (PropId last = 0; xs.size() < 5; frames(1)) {
            for (const Prop& prop : race.prop_list) {
                if (prop.id > last) xs.push_back(prop.pos.x), last = prop.id;
            }
        }
        return xs;
    };
    // The course takes turns between group 1, a single box, and group 0, a pair sharing one x.
    // That is why the second and third places are equal and the fourth lies further on.
    race.course.cl_map = {1, 0};
    const std::vector<double> first = boxesOfARound();
    EXPECT_EQ(first[0], 630);
    EXPECT_NEAR(first[1], 630 + 20 - 80 + 450, 3);
    EXPECT_EQ(first[1], first[2]);
    EXPECT_LT(first[2], first[3]);
    EXPECT_LT(first[3], first[4]);

    respawn(race);
    frames(5);
    // The old props are gone and none come until the round is started again.
    EXPECT_TRUE(race.prop_list.empty());
    startRoundRun(race);
    EXPECT_EQ(boxesOfARound(), first);
}

TEST_F(RaceTest, ARivalWhoIsToldTheReportsStaysWithTheRunner) {
    // The second race has another seed and sees the first player as a rival, so what keeps the two
    // together is the reports and not shared chance.
    Race other{Random(2)};
    spawnOwnPlayer(other, kRival, 140);
    spawnPlayer(other, kMe, 100, "");
    startRoundRun(other);
    double worstGap = 0;
    for (int i = 0; i < 300; ++i) {
        if (i % 60 == 10) keydown(race, Control::Jump);
        if (i % 60 == 14) keyup(race, Control::Jump);
        if (i == 100) keydown(race, Control::Right);
        if (i == 120) keyup(race, Control::Right);
        // Taking the reports out of the race hands each of them over once, before both races move
        // on by a frame.
        for (const Report& report : std::exchange(race.reports, {})) applyReport(other, kMe, report);
        frames(1);
        loop(other);
        worstGap = std::max(worstGap, std::abs(other.players[0].pos.x - race.player.pos.x));
    }
    EXPECT_LT(worstGap, 5);
    // The last jump is let go at step 254, which leaves 45 steps to land in.
    EXPECT_EQ(other.players[0].pos.y, kGroundY);
}

TEST_F(RaceTest, GlassBrakesTheScrollAndARivalBreaksItForEverybody) {
    // This runner starts at 180, close to the pane at 165. Without it the rival at 140 is the one
    // who must break that pane.
    removePlayer(race, kOther);
    const PropId mine = put(PropKind::Glass, 115), theirs = put(PropKind::Glass, 165);
    frames(1);
    EXPECT_FALSE(race.prop_list.find(mine) || race.prop_list.find(theirs));
    frames(1);
    // Unbraked, two frames would scroll 10 + 10.001. The glass takes off 0.89 to the fourth power,
    // about 0.627, which leaves about 19.374.
    EXPECT_NEAR(race.camera.viewX(), 10 + 10.001 - std::pow(0.89, 4), 1e-9);
}

TEST_F(RaceTest, PowerUpsAreSpentForTheMatchAndTheirTimersEndWithTheRound) {
    race.gear = {.pb_av = true, .invi_av = true};
    race.gear.sw_av = true;
    const auto useAll = [&] {
        race.reports.clear();
        for (const Control key : {Control::PowerBoost, Control::Invincible, Control::Shockwave}) keydown(race, key);
        return race.reports.size();
    };
    EXPECT_EQ(useAll(), 3u);
    frames(29);
    EXPECT_TRUE(race.player.is_invi);
    frames(120);
    EXPECT_FALSE(race.player.is_invi || race.player.is_boosting);
    // Two reports of each kind, one for the start and one for the end, since useAll() emptied the
    // list just before the presses.
    EXPECT_EQ(all<report::Invincible>(race.reports).size(), 2u);
    EXPECT_EQ(all<report::PowerBoost>(race.reports).size(), 2u);

    // The player dies and the next round starts at once. The 90 frames further down show that the
    // results due from this death do not turn up in the new round.
    put(PropKind::Saw, race.player.pos.x + 20);
    frames(1);
    respawn(race);
    startRoundRun(race);
    EXPECT_EQ(useAll(), 0u);
    frames(90);
    EXPECT_TRUE(all<event::ResultsDue>(race.events).empty());
}

TEST_F(RaceTest, TheDeadWatchTheLivingOneAfterTheOther) {
    put(PropKind::Saw, 400);
    frames(40);
    ASSERT_EQ(all<report::Die>(race.reports).size(), 1u);
    EXPECT_EQ(all<report::Die>(race.reports)[0].score, race.score);
    EXPECT_TRUE(race.ragdolls.at(0).sliced_done);
    // The rival runs the same course past the same saw, yet lives on here: its death has to come
    // as a report.
    EXPECT_FALSE(rival().dead);
    EXPECT_TRUE(all<event::ResultsDue>(race.events).empty());
    frames(60);
    EXPECT_EQ(all<event::ResultsDue>(race.events).size(), 1u);

    EXPECT_EQ(specateRandomPlayer(race), &rival());
    frames(60);
    EXPECT_NEAR(race.camera.onStage(rival().pos).x, 290, 1);
    EXPECT_TRUE(applyReport(race, kRival, report::Die{80, rival().pos, {}}));
    // A second report of the same death is turned down, and the view has already moved on to the
    // rival still alive.
    EXPECT_FALSE(applyReport(race, kRival, report::Die{80, rival().pos, {}}));
    EXPECT_EQ(race.spectating->mp_id, kOther);

    removePlayer(race, kOther);
    frames(60);
    // With the watched runner removed, spectating must still point at someone whom the camera can
    // settle on.
    EXPECT_NEAR(race.camera.x, 250 - race.spectating->pos.x, 1);
}

TEST_F(RaceTest, WhatRivalsDoEarnsNothingAndNoNumberUpsetsTheWorld) {
    // Twelve boxes cleared by one wave would be worth an achievement to the player, but this wave
    // is a rival's.
    for (int i = 0; i < 12; ++i) put(PropKind::Box, 2000 + 10 * i);
    applyReport(race, kRival, report::Shockwave{{2000, 352}});
    frames(12);
    EXPECT_TRUE(race.prop_list.empty());
    EXPECT_TRUE(all<event::Achievement>(race.events).empty());

    specateRandomPlayer(race);
    // Numbers this large overflow to infinity when added or multiplied. After 60 frames the camera
    // and the ragdoll must still be at ordinary distances, and a NaN would fail these comparisons
    // too.
    applyReport(race, kRival, report::Position{{1e308, -1e308}, 1e308, 1e308});
    applyReport(race, kOther, report::Die{0, {-1e308, 1e308}, {1e308, -1e308}});
    frames(60);
    EXPECT_LT(race.camera.viewX() + race.camera.y, 1e8);
    EXPECT_LT(getDist({}, race.ragdolls.at(0).nodes[kHead].pos), 1e8);
}

TEST(RaceShoes, FollowTheirOwnTable) {
    const auto powers = [](std::string_view id) {
        const Shoes shoes = raceShoesOf(id);
        return std::string(shoes.runnershoes_av ? "R" : "") + (shoes.swiftshoes_av ? "S" : "") +
               (shoes.jumpershoes_av ? "J" : "");
    };
    // Diamond shoes have all three powers, soccer shoes just the swift one, and neon shoes none,
    // which is why the text ends in a comma.
    EXPECT_EQ(powers("diamondshoes") + "," + powers("soccershoes") + "," + powers("neonshoes"), "RSJ,S,");
}

}  // namespace
}  // namespace pomvale::sim
