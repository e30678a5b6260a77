/*
 * Checks the pool of prizes for its make-up and order, for overlap with items given elsewhere, and
 * for covering what the chests hand out.
 */
#include <gmock/gmock.h>

#include <set>

#include "catalog/chests.h"
#include "catalog/packs.h"
#include "catalog/prize_pool.h"
#include "catalog/rarities.h"
#include "catalog/shop.h"

namespace pomvale::catalog {
namespace {

TEST(PrizePool, HoldsThePacksTheCageAndTheWornItemsThatNothingElseGives) {
    const IdList pool = prizePool();
    const std::set<std::string_view> distinct(pool.begin(), pool.end());
    EXPECT_EQ(distinct.size(), pool.size());
    // The packs come first, then the cage, then 99 worn items. The cage's index therefore equals
    // the number of packs, and a new pack shifts it without breaking the test.
    EXPECT_EQ(pool.size(), itempacklist().size() + 1 + 99);
    EXPECT_EQ(pool[itempacklist().size()], "dogcage");
    for (const std::string_view id : pool) {
        EXPECT_FALSE(isRoleItem(id)) << id;
        EXPECT_FALSE(findShopItem(id)) << id;
        EXPECT_FALSE(contains(rares(), id) || contains(eventRares(), id)) << id;
    }
    for (const std::string_view role : {"vip", "teamwings", "matrixskin", "Supporter"}) {
        EXPECT_FALSE(distinct.contains(role)) << role;
    }
}

// A chest item that leaves the pool fails here, with the chest's kind in the message.
TEST(PrizePool, FeedsTheCodeChests) {
    for (const Chest& chest : chests()) {
        for (const std::string_view id : chest.items)
            EXPECT_TRUE(contains(prizePool(), id)) << chest.kind << ": " << id;
    }
}

}  // namespace
}  // namespace pomvale::catalog
