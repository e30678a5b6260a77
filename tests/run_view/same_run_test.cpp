#include <gtest/gtest.h>

#include "platform/audio/mixer.h"
#include "rules/sim/solo/death.h"
#include "rules/sim/solo/loop.h"
#include "run/engine.h"
#include "support/test_stage.h"

namespace pomvale::run {
namespace {

using namespace sim;

/// The ragdoll takes its start and its chance from the rules alone, so the picture of a run cannot change its course.
struct SameRun : test::StageTest {
    static constexpr std::uint64_t kSeed = 12;

    static void begin(sim::Run& run, Millis now) {
        run.standing = false;
        run.log.mp_logging = true;
        run.log.restart(now);
    }

    void frame() {
        frames(1);
        advanceClock(bare, scheduler.now() - opened);
        loop(bare);
        bare.events.clear();
    }

    Mixer mixer;
    /// The engine's time counts from its opening.
    const Millis opened = scheduler.now();
    body_832 drawn{stage.at("body"), RunSetup(), kSeed, mixer};
    sim::Run bare{RunSetup(), Random(kSeed), Millis{0}};
};

TEST_F(SameRun, ARunPlaysTheSameWithAndWithoutItsPicture) {
    drawn.apply([&](sim::Run& run) { begin(run, Millis{0}); });
    begin(bare, Millis{0});
    int deaths = 0, tumbling = 0;
    for (int count = 0; count < 6000 && deaths < 3; ++count) {
        frame();
        const sim::Run& shown = drawn.run();
        ASSERT_EQ(shown.player.pos, bare.player.pos) << count;
        ASSERT_EQ(shown.ragdolls.size(), bare.ragdolls.size()) << count;
        for (std::size_t rag = 0; rag < bare.ragdolls.size(); ++rag) {
            for (std::size_t joint = 0; joint < kJointCount; ++joint)
                ASSERT_EQ(shown.ragdolls[rag].nodes[joint].pos, bare.ragdolls[rag].nodes[joint].pos) << count;
        }
        if (!bare.player.dead || bare.ragdolls.empty() || bare.ragdolls.front().reviving) continue;
        // Let it tumble a second, then take the second chance, as a player would.
        if (++tumbling < 30) continue;
        tumbling = 0;
        ++deaths;
        drawn.act(Act::Revive);
        preRevive(bare);
    }
    EXPECT_EQ(deaths, 3);
    EXPECT_EQ(drawn.run().log.mp_log, bare.log.mp_log);
    EXPECT_GT(bare.log.mp_log.size(), 1000u);
}

}  // namespace
}  // namespace pomvale::run
