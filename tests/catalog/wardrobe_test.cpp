/*
 * Pins down the item tables and the rules for wearing skins. Ownership is passed in as a function,
 * so each case states exactly what the player has.
 */
#include "catalog/wardrobe.h"

#include <gtest/gtest.h>

#include <set>

namespace pomvale::catalog {
namespace {

// The function keeps its own copy of the set and can outlive the argument; the ids are views and
// must refer to lasting text, as the literals here do.
Owns owning(std::set<std::string_view> ids) {
    return [ids](std::string_view id) { return ids.contains(id); };
}

TEST(Items, EveryIdHasOneKindAndCaseMatters) {
    std::set<std::string_view> ids;
    for (const Item& item : allItems()) EXPECT_TRUE(ids.insert(item.id).second) << item.id;
    EXPECT_EQ(ids.size(), 364u);
    EXPECT_EQ(kindOf("Supporter"), ItemKind::Skin);
    // Ids are matched exactly: a different first letter makes an unknown id.
    EXPECT_EQ(kindOf("supporter"), std::nullopt);
    EXPECT_EQ(slotOf("wings"), Slot::Back);
    // `red` is a colour skin, and skins take no slot.
    EXPECT_EQ(slotOf("red"), std::nullopt);
}

TEST(Wardrobe, ListsEndWhereTheyShould) {
    // Size and last id together catch a list that has swallowed the start of its neighbour or lost
    // its own end.
    const struct {
        IdList ids;
        std::size_t size;
        std::string_view last;
    } lists[] = {
        {wardrobeItems(Slot::Hat), 108, "flaminhead"},
        {wardrobeItems(Slot::Glasses), 38, "bglasslvl3"},
        {wardrobeItems(Slot::Mouth), 28, "stash"},
        {wardrobeItems(Slot::Shoes), 25, "bshoeslvl3"},
        {wardrobeItems(Slot::Hands), 55, "rudeusstaff"},
        {wardrobeItems(Slot::Back), 11, "bluewings"},
        {colourSkins(), 5, "white"},
        {skins(), 28, "morty"},
    };
    for (const auto& list : lists) {
        EXPECT_EQ(list.ids.size(), list.size) << list.last;
        EXPECT_EQ(list.ids.back(), list.last);
    }
}

TEST(Wardrobe, SetsAndPerksNameRealItems) {
    for (const SetSkin& set : setSkins()) {
        EXPECT_EQ(kindOf(set.id), ItemKind::Skin) << set.id;
        // A set's skin counts as a free choice although wearing it depends on owning the parts,
        // which the next test shows.
        EXPECT_TRUE(isFreeChoice(set.id)) << set.id;
        for (std::string_view part : set.parts) EXPECT_TRUE(kindOf(part)) << part;
    }
    for (const Perk& perk : perks()) EXPECT_TRUE(kindOf(perk.item)) << perk.item;
}

TEST(Wardrobe, OnlySomeSkinsAreTakenOffWhenTheRightToThemIsGone) {
    // All three parts keep the skin; without the whistle it falls back to `red`, as `gold` does
    // for a player who owns nothing.
    EXPECT_EQ(skinKeptOnOpening("footballskin", owning({"ballhat", "whistle", "soccershoes"})), "footballskin");
    EXPECT_EQ(skinKeptOnOpening("footballskin", owning({"ballhat", "soccershoes"})), "red");
    EXPECT_EQ(skinKeptOnOpening("gold", owning({})), "red");
    // These stay on even when nothing is owned.
    for (std::string_view kept : {"memeskin", "blue", "fameskin"}) EXPECT_EQ(skinKeptOnOpening(kept, owning({})), kept);
}

TEST(Wardrobe, SomeSkinsDependOnThePlayer) {
    // With both trust skins owned, the second is offered.
    EXPECT_EQ(offeredTrustSkin(owning({"trustedskin", "trustedskin2"})), "trustedskin2");
    EXPECT_EQ(offeredTrustSkin(owning({"trustedskin"})), "trustedskin");
    EXPECT_FALSE(isFreeChoice("uniqueskin"));
    // Role 1 opens `uniqueskin` but not `matrixskin`, so a role does not free every special skin.
    EXPECT_TRUE(isFreeChoice("uniqueskin", {.role = 1}));
    EXPECT_FALSE(isFreeChoice("matrixskin", {.role = 1}));
}

}  // namespace
}  // namespace pomvale::catalog
