/*
 * Turns what a player owns into plain lists of cells, one shelf for each kind of item. Catalogue
 * ids are filtered through owns and dealt out to pages whose cell names start again at 0. Skins
 * take more steps, since finished sets and a few single skins have places of their own.
 * refusalOf() stands apart from the shelves and tests a single choice against ownership anew.
 */
#include "items/wardrobe/shelves.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <utility>

namespace pomvale::items {
namespace {

using catalog::IdList;
using catalog::ItemKind;
using catalog::Owns;
using Ids = std::vector<std::string_view>;

/// Cells that are named by a prefix and their index.
struct Grid {
    std::string_view title;
    ItemKind kind;
    std::string_view noneCell;
    std::string_view prefix;
    std::size_t cells;
    std::string_view pageButton;
};

constexpr Grid kSkins{"Skin", ItemKind::Skin, "", "sk", 16, "skin_next_btn"};
constexpr Grid kBackgrounds{"Scenery",     ItemKind::Background, "bg_none", "bg", catalog::kMostBackgroundsOffered,
                            "bgs_next_btn"};
constexpr std::pair<catalog::Slot, Grid> kSlotGrids[] = {
    {catalog::Slot::Hat, {"Hats", ItemKind::Hat, "head_none", "of", 64, "hats_next_btn"}},
    {catalog::Slot::Glasses, {"Glasses", ItemKind::Glasses, "glasses_none", "og", 32, "eyes_next_btn"}},
    {catalog::Slot::Mouth, {"Mouth", ItemKind::Mouth, "mouth_none", "om", 32, "mouth_next_btn"}},
    {catalog::Slot::Hands, {"Hands", ItemKind::Hands, "hands_none", "hnd", 16, "hands_next_btn"}},
    {catalog::Slot::Shoes, {"Shoes", ItemKind::Shoes, "shoes_none", "sh", 22, "shoes_next_btn"}},
};

Ids ownedOf(IdList ids, const Owns& owns) {
    Ids owned;
    std::ranges::copy_if(ids, std::back_inserter(owned), owns);
    return owned;
}

// Opens a page at each multiple of grid.cells, so 20 skins become sk0 to sk15 and then sk0 to sk3.
// A second call starts a new page even if the last one has room.
void addPages(Shelf& shelf, const Grid& grid, IdList ids) {
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i % grid.cells == 0) shelf.pages.emplace_back();
        shelf.pages.back().push_back({fmt::format("{}{}", grid.prefix, i % grid.cells), ids[i]});
    }
}

Shelf gridShelf(const Grid& grid, IdList ids, std::string_view nothing = "") {
    Shelf shelf{grid.title, grid.kind, grid.pageButton};
    if (!grid.noneCell.empty()) shelf.before = {{std::string(grid.noneCell), nothing}};
    addPages(shelf, grid, ids);
    // Readers take pages.front() unasked, so a player who owns nothing still gets one blank page.
    if (shelf.pages.empty()) shelf.pages.emplace_back();
    return shelf;
}

// The first page holds up to 16 skins: the last colours, then the owned ones. With 20 colours and
// 5 owned it shows the last 11 colours and those 5, and the first 9 colours go to later pages;
// with 18 owned it shows 16 of them and no colour.
Shelf skinShelf(const Owns& owns) {
    // Owned skins crowd the colours out of the first page, from the front.
    const Ids owned = ownedOf(catalog::skins(), owns);
    const IdList colours = catalog::colourSkins();
    const std::size_t ownedShown = std::min(owned.size(), kSkins.cells);
    const std::size_t coloursShown = std::min(colours.size(), kSkins.cells - ownedShown);
    Ids first(colours.end() - coloursShown, colours.end());
    first.insert(first.end(), owned.begin(), owned.begin() + ownedShown);
    Ids rest(owned.begin() + ownedShown, owned.end());
    rest.insert(rest.end(), colours.begin(), colours.end() - coloursShown);

    Shelf shelf = gridShelf(kSkins, first);
    Choices& page = shelf.pages.front();
    for (const catalog::SetSkin& set : catalog::setSkins()) {
        if (!set.complete(owns)) continue;
        // A finished set's skin takes over the cell named for it, and the skin that was there
        // moves to the front of the later pages. If the first page has no such cell, the set's
        // skin goes behind the grid.
        const auto taken = std::ranges::find(page, set.place, &Choice::cell);
        if (taken == page.end()) {
            shelf.after.push_back({std::string(set.place), set.id});
        } else {
            rest.insert(rest.begin(), std::exchange(taken->itm, set.id));
        }
    }
    // Comes after the loop, which still adds to rest and uses a reference into shelf.pages that
    // growing the vector could break.
    addPages(shelf, kSkins, rest);

    const std::string_view trusted = catalog::offeredTrustSkin(owns);
    if (!trusted.empty()) shelf.after.push_back({trusted == "trustedskin2" ? "trustskin2" : "trustskin", trusted});
    if (owns("fameskin")) shelf.after.push_back({"fameskin", "fameskin"});
    return shelf;
}

Shelf backShelf(const Owns& owns) {
    static const std::map<std::string_view, std::string> cells = {
        {"wings", "wngs"},          {"teamwings", "wngs1"},     {"hollbag", "wngs2"},
        {"bwingslvl1", "wngs3"},    {"bwingslvl2", "wngs4"},    {"bwingslvl3", "wngs5"},
        {"blackwings", "blckwngs"}, {"cupidwings", "cptwings"}, {"blacklordwings", "blcklrdwings"},
    };
    Shelf shelf{.title = "Back", .kind = ItemKind::Back, .before = {{"nowngs", ""}}, .pages = {Choices()}};
    // All owned items go on one page, whatever their number. An id without an entry in the map
    // names its own cell.
    for (const std::string_view id : ownedOf(catalog::wardrobeItems(catalog::Slot::Back), owns)) {
        shelf.pages.front().push_back({cells.contains(id) ? cells.at(id) : std::string(id), id});
    }
    return shelf;
}

std::string_view incompleteSetText(std::string_view skin) {
    if (skin == "infectedskin") return "You do not own all 3 zombie rares anymore!!";
    if (skin == "millionaireskin") return "You do not own all 3 millionaire items anymore!!";
    if (skin == "featherskin") return "You do not own all 3 feather rares anymore!!";
    if (skin == "builderskin") return "You do not own all 3 builder items anymore!!";
    // Any skin not named above gets the ninja text, so another set tested on choice needs a line
    // of its own.
    return "You do not own all 4 ninja items anymore!!";
}

}  // namespace

std::vector<Shelf> shelvesFor(const Owns& owns) {
    std::vector<Shelf> shelves{skinShelf(owns)};
    for (const auto& [slot, grid] : kSlotGrids) {
        shelves.push_back(gridShelf(grid, ownedOf(catalog::wardrobeItems(slot), owns)));
    }
    shelves.push_back(backShelf(owns));
    shelves.push_back(gridShelf(kBackgrounds, ownedOf(catalog::bgs(), owns), catalog::kNoBackground));
    return shelves;
}

// Ownership is asked first, for every kind; the role and set tests apply to skins alone. A set
// skin can pass the first test and still be refused when a part of its set is gone.
std::string_view refusalOf(std::string_view id, ItemKind kind, const Owns& owns,
                           const catalog::Privileges& privileges) {
    if (!catalog::isFreeChoice(id, privileges) && !owns(id)) return "You do not own that item anymore!";
    if (kind != ItemKind::Skin) return "";
    if (id == "vip" && privileges.role < 1) return "You are no VIP!";
    const catalog::SetSkin* set = catalog::findSetSkin(id);
    return set && set->testedOnChoice && !set->complete(owns) ? incompleteSetText(id) : "";
}

}  // namespace pomvale::items
