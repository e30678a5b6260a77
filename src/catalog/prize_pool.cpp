/*
 * Gathers the ids that can be won by ruling out every catalogue item that another list already
 * gives out. The pool is the packs, one fixed id and the items that pass onlyAPrize. It is built
 * on the first call to prizePool and never changed after, so the returned view stays valid.
 */
#include "catalog/prize_pool.h"

#include <vector>

#include "catalog/packs.h"
#include "catalog/rarities.h"
#include "catalog/shop.h"
#include "catalog/wardrobe.h"

namespace pomvale::catalog {
namespace {

/// What the staff, donors and partners wear, and nobody may win.
constexpr std::string_view kRoleItems[] = {"vip",         "pomvaleteam", "teamwings",  "team_shoes", "helperskin",
                                           "donatorskin", "Supporter",   "twitchskin", "matrixskin"};

/// Earned with trust points.
constexpr std::string_view kTrustSkins[] = {"trustedskin", "trustedskin2"};

bool inAnyPack(std::string_view id) {
    for (const ItemPack& pack : itempacklist()) {
        for (const std::string_view item : pack.items) {
            if (item == id) return true;
        }
    }
    return false;
}

/// Worn, and reached in no other way.
bool onlyAPrize(const Item& item) {
    // collect adds the packs itself, so a pack let through here would stand in the pool twice.
    if (item.kind == ItemKind::Pack || item.kind == ItemKind::Other) return false;
    // isFreeChoice is asked with default privileges, so "matrixskin" does not count as free here;
    // the role list is what keeps it out.
    return !isFreeChoice(item.id) && !contains(welcomeSet(), item.id) && !findShopItem(item.id) &&
           !contains(rares(), item.id) && !contains(eventRares(), item.id) && !inAnyPack(item.id) &&
           !contains(kTrustSkins, item.id) && !isRoleItem(item.id);
}

std::vector<std::string_view> collect() {
    std::vector<std::string_view> pool;
    for (const ItemPack& pack : itempacklist()) pool.push_back(pack.id);
    pool.push_back("dogcage");
    for (const Item& item : allItems()) {
        if (onlyAPrize(item)) pool.push_back(item.id);
    }
    return pool;
}

}  // namespace

IdList prizePool() {
    static const std::vector<std::string_view> pool = collect();
    return pool;
}

bool isRoleItem(std::string_view id) {
    return contains(kRoleItems, id);
}

}  // namespace pomvale::catalog
