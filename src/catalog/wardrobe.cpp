/*
 * Decides what the outfit editor offers and which choices need no ownership. The slot and skin
 * lists are views cut from the catalogue by position, so they depend on its order. Ownership is
 * not looked up here: callers pass an Owns function, which is asked about set parts, trust skins
 * and the worn skin. The tables are constant or built once, so returned views and pointers stay
 * valid.
 */
#include "catalog/wardrobe.h"

#include <algorithm>

namespace pomvale::catalog {
namespace {

// The catalogue lists the colours first, then the skins of the grid, then those with a place of their own or none.
constexpr std::size_t kColourSkinCount = 5;
// Must grow with each skin added to the grid's block, or the block's last skin drops out of
// skins(). skinKeptOnOpening would then also stop checking that the player owns it.
constexpr std::size_t kGridSkinCount = 28;

/// Only guests and the market's staff wear these. Each is the last of its kind in the catalogue.
constexpr std::string_view kNeverOffered[] = {"napkin", "assistant", "grin"};

// Every set skin is listed, since it is no item that can be owned itself. Whether its parts are
// owned is a separate question, answered by SetSkin::complete.
constexpr std::string_view kFreeChoices[] = {"",
                                             "2016skin",
                                             "none",
                                             "red",
                                             "blue",
                                             "green",
                                             "yellow",
                                             "white",
                                             "infectedskin",
                                             "millionaireskin",
                                             "featherskin",
                                             "builderskin",
                                             "2014skin",
                                             "halloweenskin",
                                             "loftboundskin",
                                             "footballskin",
                                             "ninjaskin",
                                             "cowboyskin",
                                             "angelskin",
                                             "memeskin"};

// The order of the rows is the order shown, and the page numbers need not rise with it:
// "tradingpass" with 5 follows "skipboost" with 6.
constexpr Perk kPerks[] = {{"powerboost", 1}, {"invincible", 2},  {"shockwave", 3}, {"ninjakick", 4},
                           {"skipboost", 6},  {"tradingpass", 5}, {"vip", 7}};

struct ShoeBonus {
    std::string_view text;
    std::vector<std::string_view> shoes;
};

}  // namespace

IdList wardrobeItems(Slot slot) {
    const IdList ids = itemsOfKind(kindOf(slot));
    // back() needs at least one item of the kind. Only the last item is tested and cut, so an id
    // in kNeverOffered is hidden only while it stands last.
    return contains(kNeverOffered, ids.back()) ? ids.first(ids.size() - 1) : ids;
}

IdList colourSkins() {
    return itemsOfKind(ItemKind::Skin).first(kColourSkinCount);
}

IdList skins() {
    // Takes indexes 5 to 32 of the skins. subspan does not check its bounds, so the catalogue must
    // list at least 33.
    return itemsOfKind(ItemKind::Skin).subspan(kColourSkinCount, kGridSkinCount);
}

IdList bgs() {
    return itemsOfKind(ItemKind::Background);
}

bool SetSkin::complete(const Owns& owns) const {
    // Stops at the first part that is missing. A set without parts would count as complete.
    return std::ranges::all_of(parts, owns);
}

std::span<const SetSkin> setSkins() {
    // The two flags in each row are testedOnOpening, then testedOnChoice. "footballskin" is thus
    // checked when the editor opens but not when it is chosen, and "ninjaskin" the other way
    // round.
    static const SetSkin kSets[] = {
        {"ninjaskin", "ninskin", {"ninjakick", "ninjastar", "ninjaeyes", "ninjaband"}, false, true},
        {"infectedskin", "zskin", {"zombieeyes", "zombiemouth", "zombieclaws"}, true, true},
        {"millionaireskin", "mskin", {"millionairehat", "millionaireglasses", "millionairecase"}, true, true},
        {"featherskin", "fthskin", {"featherhat", "redskinshoes", "bow"}, false, true},
        {"builderskin", "builderskin", {"hardhat", "hammer", "boots"}, false, true},
        {"memeskin", "memskin", {"trollface", "fuuu", "cerealguy", "foreveralone", "fuckyeah"}, false, false},
        {"footballskin", "sk13", {"ballhat", "whistle", "soccershoes"}, true, false},
        {"cowboyskin", "cboyskin", {"cowboyhat", "revolver", "cowboyboots"}, false, false},
        {"angelskin", "anglskin", {"magicwand", "halo", "wings"}, false, false},
    };
    return kSets;
}

const SetSkin* findSetSkin(std::string_view id) {
    const auto sets = setSkins();
    const auto found = std::ranges::find(sets, id, &SetSkin::id);
    return found == sets.end() ? nullptr : &*found;
}

std::string_view offeredTrustSkin(const Owns& owns) {
    // The higher skin is asked for first, so a player who owns both is offered "trustedskin2".
    for (std::string_view skin : {"trustedskin2", "trustedskin"})
        if (owns(skin)) return skin;
    return {};
}

std::string_view skinKeptOnOpening(std::string_view worn, const Owns& owns) {
    const SetSkin* set = findSetSkin(worn);
    // A set skin is judged by its parts, and only if its row asks for that: "infectedskin" without
    // "zombieclaws" becomes "red", while "ninjaskin" stays on with parts missing. A grid skin must
    // be owned. Any other id, such as a colour, is kept unchecked.
    const bool lost = set ? set->testedOnOpening && !set->complete(owns) : contains(skins(), worn) && !owns(worn);
    return lost ? kDefaultSkin : worn;
}

std::span<const Perk> perks() {
    return kPerks;
}

std::string_view shoeBonusText(std::string_view shoes) {
    static const ShoeBonus kBonuses[] = {
        {"+ control speed", {"runnershoes"}},
        {"+ jump higher", {"jumpershoes"}},
        {"+ move faster left-right", {"swiftshoes"}},
        {"+ all features",
         {"diamondshoes", "gshoes", "redskinshoes", "detectiveshoes", "boots", "blackshoes", "fashionshoes",
          "greenshoes", "cowboyboots"}},
        {"+ better handling", {"soccershoes"}},
        {"+ all + speeed up", {"gskates"}},
        {"+ extra jump", {"neonshoes"}},
        {"+ all + extra jump", {"chaoscontrolshoes"}},
        {"+ all + extra", {"darkwizardshoes"}},
        {"+ move quick", {"iceskates", "blueiceskates", "rediceskates"}},
    };
    // The first row that names the shoes wins, so a pair belongs in one row only.
    for (const ShoeBonus& bonus : kBonuses)
        if (contains(bonus.shoes, shoes)) return bonus.text;
    return {};
}

bool isFreeChoice(std::string_view id, const Privileges& privileges) {
    // These two ids depend on the player and are settled before the table. With default privileges
    // both answer false, which is what callers that pass only an id get.
    if (id == "uniqueskin") return privileges.role > 0;
    if (id == "matrixskin") return privileges.grantedMatrixSkin;
    return contains(kFreeChoices, id);
}

}  // namespace pomvale::catalog
