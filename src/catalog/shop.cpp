/*
 * Keeps the coin shop's rows and the trade blacklist as constant tables and hands out views and
 * pointers into them. Nothing is copied or built at run time, so what the functions return stays
 * valid for the whole program. Other catalogue code uses findShopItem to tell whether an id is for
 * sale, so a change to the rows also changes the category file and the prize pool.
 */
#include "catalog/shop.h"

namespace pomvale::catalog {
namespace {

// The first row must stay "girlshair", because shop_items leaves it out by position and not by id.
// Ids should be unique: findShopItem returns the first match, so a second row with the same id
// would be shown but never found.
constexpr ShopItem kRows[] = {
    {"girlshair", 50, "Girl's Hair", "Hair"},
    {"powerboost", 200, "Powerboost", "Power Up"},
    {"invincible", 300, "Invincible", "Power Up"},
    {"shockwave", 300, "Shockwave", "Power Up"},
    {"shotgun", 500, "Shotgun", "Hand Item + Powerup"},
    {"runnershoes", 400, "RunnerShoes", "Control running speed"},
    {"jumpershoes", 400, "JumperShoes", "Jump higher"},
    {"swiftshoes", 400, "SwiftShoes", "Move faster left/right"},
    {"soccershoes", 500, "SoccerShoes", "Move faster + football"},
    {"douknowdawae", 50, "DO U KNOW DA WAE", "Follow me, i know de wae"},
    {"boxhead", 50, "Boxhead", "Hat"},
    {"smallcap", 200, "Small Cap", ""},
    {"smallbandana", 200, "Small Bandana", ""},
    {"kekeyes", 100, "kek", "Eyes"},
    {"paperhat", 40, "Paper Hat", "Hat"},
    {"darkhair", 50, "Dark Hair", "Hair"},
    {"teeth", 50, "Teeth", "Mouth"},
    {"cook", 50, "Chef", "Hat"},
    {"axe", 50, "Axe", "Hand Item"},
    {"industrybg", 100, "Industry Backgr.", "Background"},
    {"citybg", 100, "City Background", "Background"},
    {"shocoicecream", 50, "Shoco Ice Cream", "Hand Item"},
    {"vanillaicecream", 50, "Vanilla Ice Cream", "Hand Item"},
    {"desertbg", 250, "Desert", "Background"},
    {"crazy", 50, "Crazy Eyes", "Eyes"},
    {"bleh", 50, "Bleh Mouth", "Mouth"},
    {"sombrero", 50, "Sombrero Hat", "Hat"},
    {"stylercap", 200, "Styler Cap", "Hat"},
    {"reggae", 100, "Reggae Hat", "Hat"},
    {"fez", 50, "Fez", "Hat"},
    {"bluepunk", 100, "Blue Punk", "Hat"},
    {"redpunk", 100, "Red Punk", "Hat"},
    {"greenpunk", 100, "Green Punk", "Hat"},
    {"pinkpunk", 100, "Pink Punk", "Hat"},
    {"sailorhat", 50, "Sailor Hat", "Hat"},
    {"headache", 100, "Headache", "Hat"},
    {"chopperhat", 100, "Chopper Hat", "Hat"},
    {"cute", 100, "Cute", "Eyes"},
    {"rage", 100, "Rage", "Mouth"},
    {"rogerthat", 80, "RogerThat!", "Glasses"},
    {"annoying", 50, "Grin", "Mouth"},
    {"angry", 50, "Angry", "Eyes"},
    {"hahaha", 100, "Hahaha", "Mouth"},
    {"cool", 50, "Cool", "Glasses"},
    {"freaky", 50, "Freaky", "Glasses"},
    {"cap", 50, "Cap", "Hat"},
    {"nerd", 50, "Nerd", "Glasses"},
    {"omg", 60, "OMG", "Eyes"},
    {"gang", 50, "Red Bandanna", "Mouth"},
    {"lawl", 50, "Lawl", "Mouth"},
    {"mustache", 50, "Mustache", "Mouth"},
    {"helmet", 50, "Helmet", "Hat"},
    {"raker", 50, "Scarf", "Hat"},
    {"groovy", 50, "Groovy Hair", "Hat"},
    {"ouch", 50, "Ouch!", "Hat"},
    {"hardcore", 60, "Hardcore Skin", "Skin"},
    {"pussy", 40, "Pussy Skin", "Skin"},
    {"lol", 100, "LOL Skin", "Skin"},
    {"gold", 500, "Gold Skin", "Skin"},
};

// This list is separate from those behind isPickable, and a change to one does not reach the
// other. "vip" is in both, while "onemil" is only here and "bankcard" only there.
constexpr std::string_view kTradeBlacklist[] = {"vippass", "vip", "pomvaleteam", "xmas", "onemil", "scchipstack"};

}  // namespace

std::span<const ShopItem> shop_items(bool girl) {
    // Without the flag the view starts at index 1, so "powerboost" comes first; with it the view
    // covers the whole table.
    return std::span(kRows).subspan(girl ? 0 : 1);
}

// Searches all rows whatever page is shown, so "girlshair" is found even where shop_items() leaves
// it out. Callers must test for null before they read the price.
const ShopItem* findShopItem(std::string_view id) {
    for (const ShopItem& row : kRows) {
        if (row.n == id) return &row;
    }
    return nullptr;
}

std::span<const std::string_view> tradeBlacklist() {
    return kTradeBlacklist;
}

}  // namespace pomvale::catalog
