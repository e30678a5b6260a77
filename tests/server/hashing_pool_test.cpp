/*
 * Checks with a pool of one thread that waiting jobs are served by address in turn, and that both
 * limits, per address and in total, refuse what goes beyond them.
 */
#include "server/runtime/hashing_pool.h"

#include <gmock/gmock.h>

#include <future>

namespace pomvale::server::test {
namespace {

TEST(HashingPool, ServesAddressesInTurnAndBoundsWhatWaits) {
    std::promise<void> started, opened;
    std::vector<std::string> done;
    std::mutex mutex;
    const auto note = [&](std::string job) {
        return [&, job] {
            const std::lock_guard lock(mutex);
            done.push_back(job);
        };
    };
    {
        HashingPool pool({.threads = 1, .perAddress = 3, .total = 4});
        ASSERT_TRUE(pool.add("gate", [&started, gate = opened.get_future().share()] {
            started.set_value();
            gate.wait();
        }));
        // Once the gate job runs it no longer waits, so a1, a2, a3 and b1 fill the total of four.
        started.get_future().wait();
        for (const char* job : {"a1", "a2", "a3"}) EXPECT_TRUE(pool.add("flood", note(job)));
        EXPECT_FALSE(pool.add("flood", note("a4"))) << "that address has as many waiting as it may";
        EXPECT_TRUE(pool.add("honest", note("b1")));
        EXPECT_FALSE(pool.add("third", note("c1"))) << "the pool has as many waiting as it may";
        opened.set_value();
    }
    // `done` is read without the lock, since the pool is gone by now.
    EXPECT_THAT(done, testing::ElementsAre("a1", "b1", "a2", "a3"));
}

}  // namespace
}  // namespace pomvale::server::test
