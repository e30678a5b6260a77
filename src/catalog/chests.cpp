#include "catalog/chests.h"

namespace pomvale::catalog {
namespace {

// Every item of a chest comes from the prize pool, so that a code gives what no shop or pack does.
constexpr Chest kChests[] = {
    {"rare", {"darktrooper", "bluecap", "romanhat", "purpleeyes", "winterscarf", "iceskates", "drums", "boxinggloves"}},
    {"epic",
     {"trickortreatbasket", "bloodyknife", "vampiremouth", "classichalloweenskin", "purplehalloweenskin", "builderpack",
      "ninjapack", "angelpack"}},
    {"mythical",
     {"flaminhead", "devilhorns", "crystaleyes", "katana", "bluewings", "chaoscontrolshoes", "fireskin", "neonpack"}},
};

}  // namespace

std::span<const Chest> chests() {
    return kChests;
}

const Chest* findChest(std::string_view kind) {
    for (const Chest& chest : kChests) {
        if (chest.kind == kind) return &chest;
    }
    return nullptr;
}

}  // namespace pomvale::catalog
