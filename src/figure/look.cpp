/*
 * Turns an outfit into the pictures and flags that a figure is painted from. Look::of first
 * settles which head slots are drawn and in what order, then fetches the pictures, and sets the
 * remaining flags from certain ids. It only says that a tint is wanted; the caller then draws one
 * with brainTint.
 */
#include "figure/look.h"

#include <fmt/core.h>

#include <map>

namespace pomvale::figure {
namespace {

using catalog::Slot;

constexpr std::string_view kMouthsAtTheBack[] = {"epicbeard",         "winterscarf", "bluewinterscarf",
                                                 "purplewinterscarf", "lmaostache",  "teeth"};
constexpr std::string_view kDanglingItems[] = {
    "trickortreatbasket", "xmasbell", "millionairecase", "latern",    "drums",
    "eggbasket",          "trashbin", "goldtrashbin",    "fashionbag"};

}  // namespace

Art itemArt(std::string_view id) {
    const auto kind = catalog::kindOf(id);
    return kind ? Art::find(fmt::format("items/{}/{}", catalog::kindName(*kind), id)) : Art{};
}

Look Look::of(const catalog::Outfit& outfit) {
    // An item counts only in its own slot: a hat id stored under Shoes gives the plain shoe.
    const auto worn = [&](Slot slot, Art plain = {}) {
        return catalog::slotOf(outfit[slot]) == slot ? itemArt(outfit[slot]) : plain;
    };
    std::vector layers{Slot::Glasses, Slot::Mouth, Slot::Hat};
    const auto sendBack = [&](Slot slot) {
        // Moved to the front, the slot is painted first and so lies under the others. A brain hat
        // with teeth ends as mouth, hat, glasses, since the later call goes in front.
        std::erase(layers, slot);
        layers.insert(layers.begin(), slot);
    };
    if (outfit.hat == "brain") sendBack(Slot::Hat);
    if (catalog::contains(kMouthsAtTheBack, outfit.mouth)) sendBack(Slot::Mouth);
    // Erasing the slot also drops the plain eyes, which would otherwise fill in for missing
    // glasses.
    if (outfit.hat == "douknowdawae" || outfit.hat == "darktrooper") std::erase(layers, Slot::Glasses);
    if (outfit.hat == "darktrooper") std::erase(layers, Slot::Mouth);

    Look look;
    for (Slot slot : layers)
        if (Art art = worn(slot, slot == Slot::Glasses ? "figure/plain_eyes"_art : Art{})) look.head.push_back(art);
    look.shoes = worn(Slot::Shoes, "figure/plain_shoe"_art);
    look.hands = worn(Slot::Hands);
    look.dangles = catalog::contains(kDanglingItems, outfit.hands);
    look.back = worn(Slot::Back);
    look.winged = look.back && outfit.back.find("wings") != std::string::npos;
    look.flapShoes = outfit.shoes == "flapshoes";
    look.tinted = outfit.hat == "brain" && outfit.mouth != "teeth";
    look.grooves = outfit.hat == "headphones" && outfit.mouth != "teeth";
    return look;
}

ColorMatrix brainTint(Random& random) {
    const double red = random.between(0, 255);
    const double green = random.between(0, 255);
    const double blue = random.between(0, 255);
    const double rand = random.next();
    // A draw of 0.5 gives red and green, one of 0.2 or 0.9 red and blue. The four draws are made
    // beforehand, so either outcome uses up the same amount of random.
    return rand > 0.4 && rand <= 0.7 ? ColorMatrix::offset(red, green, 0) : ColorMatrix::offset(red, 0, blue);
}

Glow skinGlow(std::string_view skin) {
    static const std::map<std::string_view, std::uint32_t> kColors{
        {"red", 0xD00000},   {"blue", 0x0029D0},    {"green", 0x00CD12},     {"yellow", 0xB1B100},
        {"white", 0x939393}, {"gold", 0xFFFF00},    {"hardcore", 0x252525},  {"pussy", 0xFC00C2},
        {"lol", 0xE2AE00},   {"pomvale", 0xFF9900}, {"uniqueskin", 0xFFFFFF}};
    if (skin == "diamond") return {Color(0x00FFFF), 13, 1.4};
    const auto found = kColors.find(skin);
    return {Color(found == kColors.end() ? 0 : found->second), 7, 1.3};
}

}  // namespace pomvale::figure
