#include "catalog/chests.h"

namespace pomvale::catalog {
namespace {

constexpr Chest kChests[] = {
    {"rare", {"afro", "vikings", "piratehat", "cowboyhat", "goggles", "gasmask", "baseballbat", "gshoes"}},
    {"epic", {"pumpkinhead", "witchhat", "bunny", "scythe", "halloweenbg", "builderpack", "ninjapack", "angelpack"}},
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
