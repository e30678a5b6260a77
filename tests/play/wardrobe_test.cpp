/*
 * Plays through the wardrobe window, the list for removing items and the item picker by clicking
 * named nodes, and checks the shelf layout on its own. The window tests share one path: give
 * items, join a seat, open the window, click, then compare the screen or the stored record.
 * Replies and screen changes need backend time, so play or settle comes before checks that depend
 * on them.
 */
#include "items/wardrobe/item_picker.h"
#include "items/wardrobe/shelves.h"
#include "play/items_playground.h"

namespace pomvale::test {
namespace {

using items::Choice;
using shell::ItemDoors;
using testing::Contains;
using testing::ElementsAre;

// The predicate owns every id, so each choice is on offer. A multiset shows both kinds of slip: an
// id left out counts 0, one placed twice counts 2.
TEST(Shelves, OfferEverythingThatIsOwnedOnce) {
    std::multiset<std::string_view> offered;
    for (const items::Shelf& shelf : items::shelvesFor([](std::string_view) { return true; })) {
        for (const Choice& choice : shelf.after) offered.insert(choice.itm);
        for (const items::Choices& page : shelf.pages) {
            for (const Choice& choice : page) offered.insert(choice.itm);
        }
    }
    std::vector<catalog::IdList> lists{catalog::colourSkins(), catalog::skins(), catalog::bgs()};
    for (const catalog::Slot slot : catalog::kSlots) lists.push_back(catalog::wardrobeItems(slot));
    for (const catalog::IdList list : lists) {
        for (const std::string_view id : list) EXPECT_EQ(offered.count(id), 1u) << id;
    }
    EXPECT_EQ(offered.count("trustedskin"), 0u);
}

// Twelve skins and three further ids are owned. ElementsAre holds the second page to exactly two
// choices: the tenth skin, owned[9], opens it and blue follows, while footballskin keeps sk13 on
// the first.
TEST(Shelves, SkinsThatAreCrowdedOutMoveToTheNextPage) {
    const catalog::IdList owned = catalog::skins().first(12);
    const items::Shelf skins = items::shelvesFor([&](std::string_view id) {
        return catalog::contains(owned, id) || id == "ballhat" || id == "whistle" || id == "soccershoes";
    })[0];
    EXPECT_EQ(skins.pages.at(0).front(), (Choice{"sk0", "red"}));
    EXPECT_THAT(skins.pages.at(0), Contains(Choice{"sk13", "footballskin"}));
    EXPECT_THAT(skins.pages.at(1), ElementsAre(Choice{"sk0", owned[9]}, Choice{"sk1", "blue"}));
}

using Wardrobe = ItemsPlayground;

TEST_F(Wardrobe, ChoicesAreSavedOnClosing) {
    own({"fez", "cool", "mustache", "gskates", "japanbg", "citybg", "industrybg", "desertbg"});
    Seat& ann = join("ann");
    open(ann, &ItemDoors::openItemWindow);
    // bg0 is clicked after the next button, so it means a cell of the second page: of the four
    // owned backgrounds it picks desertbg, the one saved below.
    for (const char* cell : {"of0", "og0", "om0", "sh0", "sk2", "bgs_next_btn", "bg0"}) {
        ann.click(std::string("items_window.") + cell);
    }
    EXPECT_EQ(ann.text("items_window.xtra_txt"), "+ all + speeed up");
    ann.click("items_window.shoes_none");
    EXPECT_EQ(ann.text("items_window.xtra_txt"), "");
    // Clicks alone save nothing: the stored hat is still empty until the window closes.
    EXPECT_EQ(record()["outfit"]["hat"].text(), "");

    ann.click("items_window.close_btn");
    EXPECT_FALSE(ann.shows("items_window"));
    EXPECT_EQ(shell::outfitFromJson(record()["outfit"]), (catalog::Outfit{"fez", "cool", "mustache"}));
    EXPECT_EQ(record()["skin"].text(), "green");
    EXPECT_EQ(record()["bg"].text(), "desertbg");
    backend.play(30s);  // Awards queue up.
    EXPECT_THAT(record()["achievements"].texts(), Contains("head_glasses_mouth"));
}

TEST_F(Wardrobe, WhatIsRemovedStaysWornButCannotBeChosenAgain) {
    own({"vip", "millionairehat", "millionaireglasses", "millionairecase"});
    Seat& ann = join("ann");
    open(ann, &ItemDoors::openItemWindow);
    ann.click("items_window.sk5");
    EXPECT_EQ(ann.takeAlert(), "You are no VIP!");
    for (const char* cell : {"mskin", "of0", "del_btn"}) ann.click(std::string("items_window.") + cell);
    backend.play(1s);

    clickUnanswered(ann, "cirs.cont.millionairehat");
    EXPECT_FALSE(ann.shows("alert_mc"));
    clickUnanswered(ann, "items_window.del_btn");
    backend.settle();
    EXPECT_EQ(ann.takeAlert(), "Item removed!\n(millionairehat)");
    backend.play(1s);
    EXPECT_TRUE(ann.shows("cirs.cont.millionairecase"));
    EXPECT_FALSE(ann.shows("cirs.cont.millionairehat"));
    ann.click("cirs.close_btn");

    // The open wardrobe still has this cell after the removal, so ownership is tested again at the
    // click. One missing item out of three also bars the millionaire skin.
    ann.click("items_window.of0");
    EXPECT_EQ(ann.takeAlert(), "You do not own that item anymore!");
    ann.click("items_window.mskin");
    EXPECT_EQ(ann.takeAlert(), "You do not own all 3 millionaire items anymore!!");
    ann.click("items_window.close_btn");
    EXPECT_EQ(record()["skin"].text(), "millionaireskin");

    open(ann, &ItemDoors::openItemWindow);
    ann.click("items_window.close_btn");
    // Reopening and closing puts the incomplete set's skin back to red, but the removed hat stays
    // in the saved outfit.
    EXPECT_EQ(record()["skin"].text(), "red");
    EXPECT_EQ(record()["outfit"]["hat"].text(), "millionairehat");
}

TEST_F(Wardrobe, ADoubleClickMeantForAnotherWindowRemovesNothing) {
    for (const std::string_view hat : catalog::wardrobeItems(catalog::Slot::Hat).first(60)) own({std::string(hat)});
    Seat& ann = join("ann");
    open(ann, &ItemDoors::openItemWindow);
    doubleClick(ann, ann.centreOf("items_window.del_btn") - Point{45, 0});
    ASSERT_TRUE(ann.shows("cirs"));
    ann.click("cirs.entergiftcode_btn");
    backend.play(1s);
    // The first click closes the gift window and the second lands on whatever lies beneath. All 60
    // items must survive both double clicks.
    doubleClick(ann, ann.centreOf("gc_w.close_btn") + Point{0, 6});
    EXPECT_FALSE(ann.shows("gc_w"));
    EXPECT_EQ(backend.dump("ann")["items"].members().size(), 60u);
}

class Picker : public ItemsPlayground {
protected:
    // The request is a copy, so its callback can be replaced by one that notes each report, with
    // "cancel" for an empty id. The dispatched lambda refers to this copy and must run before show
    // returns.
    void show(items::PickerRequest request) {
        request.ccb = [this](const std::optional<std::string>& id) { reports.push_back(id.value_or("cancel")); };
        ann.game().scheduler.dispatch([&] { ann.root().open<items::items_table>("picker", request); });
        backend.play(1s);
    }
    std::vector<std::string> cells() const {
        std::vector<std::string> names;
        for (const Node* cell : ann.get("picker.cont").children()) names.push_back(cell->name());
        return names;
    }

    Seat& ann = join("ann");
    std::vector<std::string> reports;
};

TEST_F(Picker, CountsMasksAndFilters) {
    // One wings is masked out of three, which leaves 2, and the single fez is masked away
    // entirely. doge is missing here although Bank mode lists it.
    show({.items = {"wings", "afro", "wings", "doge", "fez", "wings"}, .maskOut = {"wings", "fez"}});
    EXPECT_THAT(cells(), ElementsAre("afro", "wings"));
    EXPECT_EQ(ann.text("picker.cont.wings.amount_txt"), "2");
    ann.click("picker.catselector.rares");
    EXPECT_THAT(cells(), ElementsAre("afro"));
    ann.click("picker.cont.afro");
    EXPECT_EQ(ann.takeAlert(), "You don't own that item anymore!");

    ann.click("picker.post_btn");
    backend.play(1s);
    EXPECT_EQ(ann.get("picker.post_ov").currentFrame(), 2);
    EXPECT_THAT(reports, testing::IsEmpty());
}

TEST_F(Picker, TheModeDecidesWhatCanBeChosen) {
    show({.items = {"fez", "doge"}, .mode = items::PickerMode::Bank});
    EXPECT_THAT(cells(), ElementsAre("fez", "doge"));
    ann.click("picker.cont.fez");
    ann.click("picker.close_btn");

    show({.items = {"bankcard", "fez"}, .mode = items::PickerMode::Withdraw});
    ann.click("picker.cont.bankcard");
    ann.click("picker.cont.fez");
    // Bank mode reports nothing for the click on fez, so its only report is the cancel from
    // closing. Withdraw passes over bankcard, then reports fez and closes itself.
    EXPECT_THAT(reports, ElementsAre("cancel", "fez"));
    EXPECT_FALSE(ann.shows("picker"));
}

TEST_F(Picker, ThePointerScrollsToTheLastItem) {
    const catalog::IdList hats = catalog::wardrobeItems(catalog::Slot::Hat);
    show({.items = {hats.begin(), hats.end()}, .mode = items::PickerMode::Withdraw});
    // Holding the pointer here for a second is what scrolls the list; nothing is pressed until the
    // hat is clicked.
    ann.hover({300, 345});
    backend.play(1s);
    ann.click("picker.cont.flaminhead");
    EXPECT_THAT(reports, ElementsAre("flaminhead"));
}

}  // namespace
}  // namespace pomvale::test
