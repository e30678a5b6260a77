/*
 * Lists every item id by kind, and answers from those lists which items exist, which ids a kind
 * has and which kind an id is. The arrays are the only source: `kKinds` ties each one to its kind
 * and name, `allItems` flattens them on first use, and `kindOf` builds its index from that flat
 * list. An id added to an array is therefore known to all of them.
 */
#include "catalog/items.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace pomvale::catalog {
namespace {

// clang-format off
constexpr std::string_view kHats[] = {
    "devilhorns", "purplexmashat", "douknowdawae", "darktrooper", "bluecap", "whitevikinghat", "nutcrackerhat",
    "redwintercap", "xmaswreath", "goldenxmashat", "bluedwarfhat", "sadtrollface", "darkwizardhat", "cap", "helmet",
    "raker", "ouch", "groovy", "headache", "chopperhat", "crown", "trollface", "lolface", "afro", "anon",
    "greenpunk", "bluepunk", "pinkpunk", "redpunk", "beercap", "playahat", "stylercap", "sailorhat", "reggae",
    "romanhat", "boxhead", "soldierhat", "jokerhat", "sombrero", "fez", "fuuu", "foreveralone", "cerealguy",
    "fuckyeah", "vikings", "darthvader", "wizard", "partyhat", "cooliehat", "firechiefhat", "santahat", "moneycap",
    "bunny", "millionairehat", "ghostcap", "brocap", "goldenbrocap", "pilgrimhat", "captaincap", "pumpkinhead",
    "featherhat", "dwarfhat", "piratehat", "baseballhat", "supermagictikkihat", "hardhat", "ballhat", "pilothat",
    "crazytrollface", "ninjaband", "napoleonhat", "cupidhair", "xmashat", "reindeer", "wintercap", "bluebunny",
    "summercap", "purplesummercap", "brain", "cowboyhat", "redfedora", "cook", "halo", "darkhair", "battlehelmet",
    "witchhat", "girlshair", "blackgirlshair", "bluexmashat", "bluewintercap", "greenwintercap", "detectivehat",
    "neonhelmet", "paperhat", "greengirlshair", "smallcap", "headphones", "blackcrown", "bcrownlvl1", "bcrownlvl2",
    "bcrownlvl3", "fashionhat", "tarn_hair", "pelu_hair", "tarnhair", "vadohair", "tarnhairpink", "flaminhead",
    "napkin"};

// `guestOutfits` repeats five of these ids, such as "nerd", as strings of its own, so a rename
// here has to be made there too.
constexpr std::string_view kGlasses[] = {
    "teskeyes", "crystaleyes", "treeglasses", "purpleeyes", "redeyes", "darkwizardeyes", "cool", "freaky", "nerd",
    "omg", "rogerthat", "cute", "angry", "deatheyes", "crazy", "zombieeyes", "santaglasses", "millionaireglasses",
    "mangaeyes", "goggles", "ninjaeyes", "psych", "summerglasses", "purplesummerglasses", "greensummerglasses",
    "bluesummerglasses", "starglasses", "detectiveglass", "neoneyes", "heartglasses", "kekeyes", "blackeyes",
    "bunnyeyes", "fashionglasses", "devileyes", "ubetheyes", "bglasslvl2", "bglasslvl3", "assistant"};

// "bleh", "rage", "grin", "lawl" and "mustache" are also named by `guestOutfits`.
constexpr std::string_view kMouths[] = {
    "purplewinterscarf", "lmaostache", "redwinterscarf", "vampiremouth", "bloodmouth", "darkwizardbeard", "gang",
    "annoying", "lawl", "mustache", "hahaha", "rage", "secretgang", "bleh", "gasmask", "zombiemouth", "santabeard",
    "whistle", "reindeernose", "epicbeard", "teeth", "bluewinterscarf", "winterscarf", "greengang", "detectivetie",
    "neonbandana", "smallbandana", "stash", "grin"};

// Ids are not spelled by one pattern: "team_shoes" has an underscore where "teamwings" has none.
// They have to be copied, not put together from parts.
constexpr std::string_view kShoes[] = {
    "chaoscontrolshoes", "rediceskates", "bluedwarfshoes", "greenshoes", "darkwizardshoes", "runnershoes",
    "jumpershoes", "swiftshoes", "diamondshoes", "gshoes", "dwarfshoes", "redskinshoes", "boots", "soccershoes",
    "gskates", "cowboyboots", "iceskates", "blueiceskates", "detectiveshoes", "neonshoes", "blackshoes",
    "fashionshoes", "team_shoes", "flapshoes", "bshoeslvl3"};

constexpr std::string_view kHands[] = {
    "fishque", "trickortreatbasket", "purplemittens", "corlansbow", "strawberryicecream", "shocoicecream",
    "vanillaicecream", "drums", "snowball", "redwintergloves", "xmasmittens", "xmasbell", "bloodyknife",
    "blackclaws", "katana", "darkwizardcepter", "scythe", "goldenshotgun", "iceshotgun", "bow", "baseballbat",
    "carrot", "hammer", "ninjastar", "megaphone", "axe", "magicwand", "revolver", "shotgun", "magicsword", "gunman",
    "boxinggloves", "kniferunner", "zombieclaws", "millionairecase", "latern", "candycane", "tennisracket",
    "bluecandycane", "wintergloves", "bluewintergloves", "bottle", "magnifier", "neongun", "rose", "heart",
    "cupidarrow", "blackcepter", "eggbasket", "trashbin", "goldtrashbin", "fashionbag", "hvsword", "itak",
    "rudeusstaff"};

// Numbered ids need not exist for every kind: there are wings for levels 1 to 3, but glasses only
// for 2 and 3 and shoes only for 3.
constexpr std::string_view kBacks[] = {
    "wings", "teamwings", "hollbag", "bwingslvl1", "bwingslvl2", "bwingslvl3", "blackwings", "cupidwings", "titties",
    "blacklordwings", "bluewings"};

// Case counts in every lookup, so "Supporter" is an item and "supporter" is not.
constexpr std::string_view kSkins[] = {
    "blue", "red", "green", "yellow", "white", "classichalloweenskin", "purplehalloweenskin", "xmas18skin",
    "twitchskin", "fireskin", "donatorskin", "hexskin", "blackskin", "helperskin", "matrixskin", "radioskin",
    "hardcore", "pussy", "lol", "valueskin", "diamond", "pomvale", "pomvaleteam", "rainbow", "gold", "halloweenskin",
    "50_mem", "Supporter", "vip", "ubeth", "thevorsk", "oni", "morty", "ninjaskin", "infectedskin",
    "millionaireskin", "featherskin", "builderskin", "memeskin", "footballskin", "cowboyskin", "angelskin",
    "trustedskin", "trustedskin2", "fameskin", "2016skin", "2014skin", "loftboundskin", "uniqueskin", "darklordskin",
    "iceskin", "onemil", "infinityskin"};

constexpr std::string_view kBackgrounds[] = {
    "japanbg", "citybg", "industrybg", "bluecitybg", "halloweenbg", "xmasbg", "desertbg"};

// A pack is an item with an id of its own, and this table does not say what is in it. The chests
// name some of these ids next to single items.
constexpr std::string_view kPacks[] = {
    "neonpack", "blvl1", "blvl2", "blvl3", "millionairepack", "builderpack", "ninjapack", "memepack", "angelpack",
    "winterpack", "winterpack2", "purplewinterpack", "blackpack", "detectivepack", "cupidpack", "darkpack",
    "fashionpack", "darkwizardpack"};

// The amount in an id such as "tradecash20" is just part of its text; nothing here reads it as a
// number.
constexpr std::string_view kOthers[] = {
    "powerboost", "invincible", "shockwave", "ninjakick", "skipboost", "tradingpass", "vippass", "doge", "dogcage",
    "bankcard", "adfree", "mysteryitem", "tradecash5", "tradecash20", "tradecash50", "tradecash100", "xmas",
    "scchipstack"};
// clang-format on

struct Kind {
    // Must agree with the row's position: `allItems` takes the kind from this field, whereas
    // `itemsOfKind` and `kindName` go by the position alone.
    ItemKind kind;
    // A short name that need not match the enumerator: Background is "bg".
    std::string_view name;
    // Refers to one of the arrays above, which last as long as the program.
    IdList ids;
};

/// In the order of `ItemKind`.
constexpr Kind kKinds[] = {
    {ItemKind::Hat, "hat", kHats},       {ItemKind::Glasses, "glasses", kGlasses},
    {ItemKind::Mouth, "mouth", kMouths}, {ItemKind::Shoes, "shoes", kShoes},
    {ItemKind::Hands, "hands", kHands},  {ItemKind::Back, "back", kBacks},
    {ItemKind::Skin, "skin", kSkins},    {ItemKind::Background, "bg", kBackgrounds},
    {ItemKind::Pack, "pack", kPacks},    {ItemKind::Other, "other", kOthers},
};

}  // namespace

std::span<const Item> allItems() {
    // Built once, on the first call, and never changed after, so the returned span stays valid.
    // C++ makes the initialisation of a local static wait for one thread to finish it.
    static const std::vector<Item> items = [] {
        std::vector<Item> all;
        // Items come out kind by kind, each in its array's order: first "devilhorns", the first
        // hat, and last "scchipstack".
        for (const Kind& kind : kKinds)
            for (std::string_view id : kind.ids) all.push_back({id, kind.kind});
        return all;
    }();
    return items;
}

IdList itemsOfKind(ItemKind kind) {
    // The enum value is the index, without a range check, so Hat must be 0 and Other 9. A kind
    // added to the enum needs its row at the same place in `kKinds`.
    return kKinds[static_cast<int>(kind)].ids;
}

std::optional<ItemKind> kindOf(std::string_view id) {
    // The index is made on the first call, so that later lookups hash the id instead of scanning
    // every list. Its keys are views of the string literals and own no text.
    static const auto kinds = [] {
        std::unordered_map<std::string_view, ItemKind> byId;
        // `emplace` keeps the entry that is already there. An id listed under two kinds would get
        // the earlier one, though `allItems` would hold it twice.
        for (const Item& item : allItems()) byId.emplace(item.id, item.kind);
        return byId;
    }();
    const auto found = kinds.find(id);
    // An unknown id gives an empty optional, as does the "1" by which a guest outfit leaves a slot
    // plain.
    return found == kinds.end() ? std::nullopt : std::optional(found->second);
}

std::string_view kindName(ItemKind kind) {
    // Found by position as in `itemsOfKind`, with the same demand on the order of the rows.
    return kKinds[static_cast<int>(kind)].name;
}

bool contains(IdList ids, std::string_view id) {
    // A linear search for the whole id: "wings" does not match "teamwings". An empty list gives
    // false.
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace pomvale::catalog
