/*
 * Sorts ids into categories by writing a sectioned text from the fixed lists here, the packs and
 * the catalogue. categoryFile builds that text anew on each call. categoryOf parses it once
 * through ItemCategories and answers from the parsed copy, so the two agree. The helpers that
 * gather ids may overlap or repeat, because duplicates are dropped only when the text is written.
 */
#include "catalog/rarities.h"

#include <set>
#include <vector>

#include "catalog/item_categories.h"
#include "catalog/packs.h"
#include "catalog/shop.h"
#include "catalog/wardrobe.h"

namespace pomvale::catalog {
namespace {

constexpr std::string_view kRares[] = {
    "stash",          "greengirlshair",     "secretgang",   "deatheyes",   "afro",        "anon",
    "rainbow",        "soldierhat",         "gasmask",      "vikings",     "darthvader",  "wizard",
    "cooliehat",      "firechiefhat",       "bluecitybg",   "zombieeyes",  "zombiemouth", "zombieclaws",
    "moneycap",       "mangaeyes",          "ghostcap",     "goggles",     "pilgrimhat",  "captaincap",
    "featherhat",     "piratehat",          "redskinshoes", "bow",         "baseballhat", "baseballbat",
    "crazytrollface", "megaphone",          "napoleonhat",  "gshoes",      "diamond",     "goldenbrocap",
    "cowboyhat",      "supermagictikkihat", "pilothat",     "mysteryitem", "cowboyboots", "revolver",
    "summercap",      "summerglasses",      "xmashat",      "wintercap",   "psych",       "xmasbg"};

constexpr std::string_view kEventRares[] = {
    "rose",     "heart",        "bunny",      "bluebunny",     "santabeard", "santaglasses",  "pumpkinhead",
    "latern",   "dwarfhat",     "dwarfshoes", "candycane",     "carrot",     "whistle",       "ballhat",
    "reindeer", "reindeernose", "santahat",   "partyhat",      "redfedora",  "halloweenskin", "scythe",
    "witchhat", "halloweenbg",  "hexskin",    "bluecandycane", "bluexmashat"};

// "partyhat" and "latern" are event rares too. wearables passes over the whole set, but these two
// still get a category from the earlier event section.
constexpr std::string_view kWelcomeSet[] = {"partyhat", "brocap", "latern", "tradecash5"};

using Ids = std::vector<std::string_view>;

Ids premiums() {
    Ids ids;
    for (const ItemPack& pack : itempacklist()) {
        ids.push_back(pack.id);
        // An item found in several packs, or twice in one, is added each time; categoryFile keeps
        // the first.
        ids.insert(ids.end(), pack.items.begin(), pack.items.end());
    }
    ids.push_back("dogcage");
    return ids;
}

Ids notes() {
    Ids ids;
    for (const Item& item : allItems()) {
        // The prefix alone decides, so a new catalogue item named like "tradecash5" joins the
        // section with no change here.
        if (item.id.starts_with("tradecash")) ids.push_back(item.id);
    }
    return ids;
}

/// What is worn, and is neither free for everyone nor part of the welcome set.
Ids wearables() {
    Ids ids;
    for (const Item& item : allItems()) {
        if (item.kind == ItemKind::Pack || item.kind == ItemKind::Other) continue;
        if (!isFreeChoice(item.id) && !contains(welcomeSet(), item.id)) ids.push_back(item.id);
    }
    return ids;
}

}  // namespace

IdList rares() {
    return kRares;
}

IdList eventRares() {
    return kEventRares;
}

IdList welcomeSet() {
    return kWelcomeSet;
}

std::string categoryFile() {
    std::string file;
    std::set<std::string_view> listed;
    // An item belongs to the first category that names it, so the order below matters.
    const auto add = [&](std::string_view category, IdList ids) {
        // The line break goes before each line but the first, so the text starts with "[rares]"
        // and ends without a break. A section with no ids left still gets its heading.
        file.append(file.empty() ? "[" : "\r\n[").append(category).append("]");
        for (const std::string_view id : ids) {
            // insert reports true only for an id not seen before. "cowboyhat" is written under
            // "rares", so a later section that also holds it skips it.
            if (!findShopItem(id) && listed.insert(id).second) file.append("\r\n").append(id);
        }
    };
    add("rares", rares());
    add("eventrares", eventRares());
    // The temporary vector lives until add returns. The set outlives it, but holds views of the
    // ids' text and not of the vector.
    add("tradecash", notes());
    add("prems", premiums());
    add("ultrarares", wearables());
    return file;
}

std::string categoryOf(std::string_view id) {
    static const ItemCategories categories = [] {
        ItemCategories read;
        read.read(categoryFile());
        return read;
    }();
    return categories.getCatOfItem(id);
}

}  // namespace pomvale::catalog
