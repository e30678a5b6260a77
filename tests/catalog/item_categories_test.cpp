/*
 * Feeds category files as text to a fresh list, then asks which items a category holds, where an
 * item belongs and what a filter lets through.
 */
#include "catalog/item_categories.h"

#include <gmock/gmock.h>

namespace pomvale::catalog {
namespace {

using testing::ElementsAre;

TEST(ItemCategories, FilesExtendTheListsAndBuiltInCategoriesComeFirst) {
    ItemCategories itemcats;
    // Only a full `\r\n` ends a line, so `a\nb` stays one item, and the lone bracket adds nothing.
    // An item ahead of any heading gets the empty category, while an unlisted one counts as
    // `normals`.
    itemcats.read("stray\r\n[odd]\r\nfez\r\ncap\r\n[rares]\r\nfez\r\na\nb\r\n[\r\n");
    itemcats.read("[rares]\r\nhalo");

    EXPECT_THAT(itemcats.itemsOf("rares"), ElementsAre("fez", "a\nb", "halo"));
    EXPECT_EQ(itemcats.getCatOfItem("fez"), "rares");
    EXPECT_EQ(itemcats.getCatOfItem("cap"), "odd");
    EXPECT_EQ(itemcats.getCatOfItem("stray"), "");
    EXPECT_EQ(itemcats.getCatOfItem("crown"), "normals");
}

TEST(ItemCategories, AFilterWithNothingOnPassesEverything) {
    ItemCategories itemcats;
    itemcats.read("[rares]\r\nhalo\r\n[odd]\r\ncap");

    for (std::string_view id : {"halo", "cap", "fez"}) {
        EXPECT_TRUE(itemcats.isItemCat(id, {{"rares", false}})) << id;
        EXPECT_EQ(itemcats.isItemCat(id, {{"rares", true}, {"normals", false}}), id == "halo") << id;
        EXPECT_EQ(itemcats.isItemCat(id, {{"normals", true}}), id == "fez") << id;
    }
}

}  // namespace
}  // namespace pomvale::catalog
