#include <gmock/gmock.h>

#include "troll/replay/log_playback.h"
#include "troll/replay/troll_world.h"

namespace pomvale::troll {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Pair;
using Kind = protocol::RunLogEntry::Kind;

std::vector<std::pair<sim::PropKind, Vec>> propsOf(const ReplayWorld& world) {
    std::vector<std::pair<sim::PropKind, Vec>> props;
    for (const sim::Prop& prop : world.prop_list) props.emplace_back(prop.prop_type, prop.pos);
    return props;
}

TEST(ReplayWorld, LaysOutTheVictimsGroupsWithoutTheirCoins) {
    ReplayWorld world{Random(1)};
    // The column of three is drawn with a box at its foot that the victim's world lacks.
    ASSERT_TRUE(spawnEnt(world, 3, 1000));
    EXPECT_THAT(propsOf(world),
                ElementsAre(Pair(sim::PropKind::Box, Vec{1020, 373}), Pair(sim::PropKind::Box, Vec{1020, 333}),
                            Pair(sim::PropKind::Box, Vec{1020, 293}), Pair(sim::PropKind::Box, Vec{1060, 373})));

    world.prop_list.clear();
    ASSERT_TRUE(spawnEnt(world, 12, 0));
    EXPECT_EQ(world.prop_list.size(), 11u) << "the gate's coin is the victim's";
    EXPECT_FALSE(spawnEnt(world, 18, 0));
    EXPECT_EQ(world.prop_list.size(), 11u);
}

TEST(ReplayWorld, FollowsTheLogThroughADeathAndARespawn) {
    ReplayWorld world{Random(1)};
    EXPECT_FALSE(world.playerShown);
    EXPECT_TRUE(applyLogEntry(world, {.kind = Kind::Position, .at = {400, 300}, .number = 3}));
    EXPECT_TRUE(world.playerShown);
    EXPECT_EQ(world.player.pos, (Vec{400, 300}));
    EXPECT_EQ(world.player.pose, sim::Pose::Jump);

    // A pose that no runner takes, or a group that does not exist, changes nothing.
    EXPECT_FALSE(applyLogEntry(world, {.kind = Kind::Position, .at = {900, 0}, .number = 31}));
    EXPECT_FALSE(applyLogEntry(world, {.kind = Kind::Prop, .at = {900, 0}, .number = -1}));
    EXPECT_EQ(world.player.pos, (Vec{400, 300}));

    spawnTrollBox(world, {600, 373});
    world.camera.x = -400 + 60;
    simulatorloop(world);
    EXPECT_FALSE(world.ctrollbox->passed);
    applyLogEntry(world, {.kind = Kind::Position, .at = {601, 352}, .number = 2});
    simulatorloop(world);
    EXPECT_TRUE(world.ctrollbox->passed) << "its face turns as soon as the runner is past";

    EXPECT_TRUE(applyLogEntry(world, {.kind = Kind::Die, .at = {1e9, -3}}));
    EXPECT_TRUE(world.player.dead);
    ASSERT_EQ(world.ragdolls.size(), 1u);
    for (int i = 0; i < 5; ++i) simulatorloop(world);
    EXPECT_LT(world.ragdolls[0].nodes[0].pos.x, 600) << "a wild speed is tamed";

    EXPECT_TRUE(applyLogEntry(world, {.kind = Kind::Respawn}));
    EXPECT_TRUE(world.prop_list.empty() && world.ragdolls.empty() && !world.ctrollbox);
    EXPECT_FALSE(world.player.dead);
    EXPECT_EQ(world.player.pos.x, kReplayStartX);
    EXPECT_EQ(world.camera.x, 0);
}

TEST(ReplayWorld, APositionAfterADeathIsASecondChance) {
    ReplayWorld world{Random(1)};
    applyLogEntry(world, {.kind = Kind::Die, .at = {10, 0}});
    applyLogEntry(world, {.kind = Kind::Position, .at = {500, 352}, .number = 2});
    EXPECT_FALSE(world.player.dead);
    EXPECT_TRUE(world.ragdolls.empty());
}

TEST(ReplayWorld, PropsThatTheViewHasLeftAreCleared) {
    ReplayWorld world{Random(1)};
    spawnEnt(world, 1, 100);
    world.camera.x = -220;
    simulatorloop(world);
    EXPECT_EQ(world.prop_list.size(), 1u);
    world.camera.x = -221;
    simulatorloop(world);
    EXPECT_TRUE(world.prop_list.empty());
}

struct Playback : testing::Test {
    LogPlayback playback{[this](const LogPlayback::Entry& entry) {
        applied.push_back(entry);
        return true;
    }};
    std::vector<LogPlayback::Entry> applied;

    std::vector<std::uint32_t> timesApplied() const {
        std::vector<std::uint32_t> times;
        for (const auto& entry : applied) times.push_back(entry.time);
        return times;
    }
};

TEST_F(Playback, PropsComeAtOnceAndTheRestHalfASecondBehind) {
    playback.restartClock(10'000ms);
    playback.interpretLog("0:97+352+2;40:prop+3+1200;33:107+352+2;600:117+352+2;");
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].kind, Kind::Prop);
    EXPECT_EQ(playback.queued(), 3u);

    playback.play(10'499ms);
    EXPECT_THAT(timesApplied(), ElementsAre(40));
    playback.play(10'533ms);
    EXPECT_THAT(timesApplied(), ElementsAre(40, 0, 33));
    playback.play(11'099ms);
    EXPECT_EQ(applied.size(), 3u);
    playback.play(11'100ms);
    EXPECT_THAT(timesApplied(), ElementsAre(40, 0, 33, 600));
}

TEST_F(Playback, BeforeTheClockStartsEverythingIsDueButAFrameTakesFive) {
    std::string log;
    for (int i = 0; i < 12; ++i) log += std::to_string(i) + ":100+352+2;";
    playback.interpretLog(log);
    const Millis now = 1'700'000'000s;
    playback.play(now);
    EXPECT_EQ(applied.size(), 5u);
    playback.play(now);
    playback.play(now);
    EXPECT_EQ(applied.size(), 12u);
}

TEST_F(Playback, ANewRunsGroupsWaitBehindItsRespawn) {
    playback.restartClock(0ms);
    // The old run's last group, its death, and a new run that logs its first groups just before its respawn.
    playback.interpretLog("5000:prop+1+9000;5100:die+3+-2;8000:prop+4+600;8000:prop+6+1200;8000:respawn+;");
    EXPECT_THAT(timesApplied(), ElementsAre(5000));
    // A group that the new run lays out while its respawn is still on its way waits too.
    playback.interpretLog("8020:prop+2+1900;8030:97+352+2;");
    EXPECT_EQ(applied.size(), 1u);

    playback.play(8500ms);
    ASSERT_EQ(applied.size(), 5u);
    EXPECT_EQ(applied[1].kind, Kind::Die);
    EXPECT_EQ(applied[2].kind, Kind::Respawn);
    EXPECT_THAT(timesApplied(), ElementsAre(5000, 5100, 8000, 8000, 8000));
    playback.play(8530ms);
    EXPECT_THAT(timesApplied(), ElementsAre(5000, 5100, 8000, 8000, 8000, 8020, 8030));

    // Once the run is under way its groups come at once again.
    playback.interpretLog("9000:prop+5+2500;");
    EXPECT_EQ(applied.back().time, 9000u);
}

TEST_F(Playback, PiecesWithoutATimeAndTornEntriesAreDropped) {
    playback.interpretLog("");
    playback.interpretLog("nonsense;;7:respawn+;12:100+3");
    playback.play(1h);
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].kind, Kind::Respawn);
}

}  // namespace
}  // namespace pomvale::troll
