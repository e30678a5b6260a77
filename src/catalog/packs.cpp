/*
 * Holds the item packs and finds one by its id. The list is built once, on the first call, and
 * lives until the program ends, so the span and the pointers handed out stay valid and must not be
 * freed. itempacks searches that same list, so a new pack needs only a new row.
 */
#include "catalog/packs.h"

#include <algorithm>

namespace pomvale::catalog {

std::span<const ItemPack> itempacklist() {
    // Each row gives the id, the shown name and the item ids. An item may repeat, as
    // "tradecash100" does in "purplewinterpack", so the contents must not be reduced to distinct
    // ids. Items are not exclusive to a pack either: "wings" and "magnifier" are also auctioned.
    static const ItemPack packs[] = {
        {"cupidpack", "Cupid Pack", {"cupidhair", "heartglasses", "cupidarrow", "cupidwings"}},
        {"detectivepack",
         "Detective Pack",
         {"detectivehat", "detectiveglass", "detectivetie", "magnifier", "detectiveshoes"}},
        {"winterpack",
         "Winter Pack Blue",
         {"blueiceskates", "bluewinterscarf", "bluewintercap", "bluewintergloves", "iceshotgun"}},
        {"blackpack",
         "Black Pack",
         {"tradingpass", "blackgirlshair", "blackskin", "tradecash5", "epicbeard", "skipboost", "diamondshoes"}},
        {"angelpack", "Angel Pack", {"wings", "halo", "magicwand"}},
        {"memepack", "Meme Pack", {"fuuu", "foreveralone", "cerealguy", "fuckyeah", "trollface"}},
        {"ninjapack", "Ninja Pack", {"ninjaband", "ninjastar", "ninjaeyes", "ninjakick"}},
        {"builderpack", "Builder Pack", {"hammer", "hardhat", "boots"}},
        {"millionairepack", "Millionaire Pack", {"millionairehat", "millionaireglasses", "millionairecase"}},
        {"darkpack", "Dark Pack", {"blackcrown", "blackeyes", "blacklordwings", "blackcepter", "blackshoes"}},
        {"fashionpack", "Fashion Pack", {"fashionhat", "fashionglasses", "fashionbag", "fashionshoes"}},
        {"darkwizardpack",
         "Dark Wizard Pack",
         {"darkwizardhat", "darkwizardeyes", "darkwizardbeard", "darkwizardcepter", "darkwizardshoes"}},
        {"winterpack2",
         "Winter Pack Red",
         {"rediceskates", "redwinterscarf", "redwintercap", "redwintergloves", "goldenshotgun"}},
        {"purplewinterpack",
         "Winter Pack Purple",
         {"purplexmashat", "purplewinterscarf", "purplemittens", "tradecash100", "tradecash100"}},
        {"neonpack", "Neon Pack", {"neonhelmet", "neoneyes", "neonbandana", "neongun", "neonshoes"}},
        {"blvl3", "Booster Lvl 3", {"bwingslvl3", "bcrownlvl3", "bglasslvl3", "bshoeslvl3"}},
        {"blvl2", "Booster Lvl 2", {"bwingslvl2", "bcrownlvl2", "bglasslvl2"}},
        {"blvl1", "Booster Lvl 1", {"bwingslvl1", "bcrownlvl1"}},
    };
    return packs;
}

// Matches the id exactly, not the shown name: "angelpack" is found, "Angel Pack" is not. An
// unknown id gives null, which callers have to check.
const ItemPack* itempacks(std::string_view id) {
    const auto packs = itempacklist();
    const auto found = std::find_if(packs.begin(), packs.end(), [&](const ItemPack& pack) { return pack.id == id; });
    return found == packs.end() ? nullptr : &*found;
}

}  // namespace pomvale::catalog
