/*
 * Cross-checks the catalogue's tables: shop rows, packs and rarity lists must name known items,
 * and the generated category file must agree with them. The fixed sizes make an added or lost row
 * visible.
 */
#include <gtest/gtest.h>

#include <set>

#include "catalog/item_categories.h"
#include "catalog/packs.h"
#include "catalog/rarities.h"
#include "catalog/shop.h"

namespace pomvale::catalog {
namespace {

TEST(Tables, NameOnlyKnownItems) {
    // Passing `true` includes the additional front row, so that row is checked as well.
    for (const ShopItem& row : shop_items(true)) EXPECT_TRUE(kindOf(row.n)) << row.n;
    for (const ItemPack& pack : itempacklist()) {
        EXPECT_EQ(kindOf(pack.id), ItemKind::Pack) << pack.id;
        for (const std::string_view id : pack.items) EXPECT_TRUE(kindOf(id)) << id;
    }
    for (const IdList list : {rares(), eventRares()}) {
        for (const std::string_view id : list) EXPECT_TRUE(kindOf(id)) << id;
    }
}

TEST(Tables, TheShopGainsOneRowInFrontForGirl) {
    // The plain list has 58 rows and starts with `powerboost`; with the flag, `girlshair` stands
    // ahead of it.
    EXPECT_EQ(shop_items().size(), 58u);
    EXPECT_EQ(shop_items().front().n, "powerboost");
    EXPECT_EQ(shop_items(true).front().n, "girlshair");
}

TEST(CategoryFile, ListsEachItemOnceByItsSource) {
    ItemCategories categories;
    // The generated text goes through the same reader as category files do, so its format is
    // tested along with its content.
    categories.read(categoryFile());

    std::set<std::string> seen;
    for (const std::string_view category : kFilterCategories) {
        for (const std::string& id : categories.itemsOf(category)) {
            EXPECT_TRUE(kindOf(id)) << id;
            EXPECT_FALSE(findShopItem(id)) << id;
            // One set serves all categories, so an item listed under two of them fails at the
            // second.
            EXPECT_TRUE(seen.insert(id).second) << id;
        }
    }
    EXPECT_EQ(categories.itemsOf("rares").size(), 48u);
    EXPECT_EQ(categories.itemsOf("eventrares").size(), 26u);

    // A pack and an item such as `neongun` can share a category, though they are different kinds.
    const std::pair<const char*, const char*> cases[] = {
        {"fez", "normals"},   {"neonpack", "prems"},         {"neongun", "prems"},
        {"dogcage", "prems"}, {"tradecash100", "tradecash"}, {"darktrooper", "ultrarares"},
    };
    for (const auto& [id, category] : cases) EXPECT_EQ(categories.getCatOfItem(id), category) << id;
}

}  // namespace
}  // namespace pomvale::catalog
