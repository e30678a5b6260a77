/*
 * Maps a skin id to the colour of its owner's name. Most callers need one colour, which
 * colorHexStrings finds by a linear search and nameColourOrRed completes with a fallback;
 * colorizes serves the skin whose letters are coloured one by one. Views returned here point to
 * string literals and stay valid for the whole run.
 */
#include "catalog/name_colours.h"

namespace pomvale::catalog {
namespace {

struct NameColour {
    std::string_view skin;
    std::string_view colour;
};

// Ids are compared exactly, so "Supporter" needs its capital. "donatorskin" has no row:
// colorHexStrings gives nothing for it, and its colours come from colorizes.
constexpr NameColour kColours[] = {
    {"red", "#D90000"},
    {"green", "#00B102"},
    {"blue", "#0057B8"},
    {"yellow", "#D7D700"},
    {"white", "#D7D7D7"},
    {"gold", "#FFFF00"},
    {"diamond", "#C2F6FF"},
    {"pomvale", "#FF9A00"},
    {"pomvaleteam", "#00CDFF"},
    {"Supporter", "#6633FF"},
    {"hardcore", "#BDBDBD"},
    {"pussy", "#FF00EE"},
    {"onemil", "#00BF26"},
    {"trustedskin", "#5F9848"},
    {"trustedskin2", "#5F9848"},
    {"ninjaskin", "#484848"},
    {"infectedskin", "#44DB06"},
    {"millionaireskin", "#FFFF00"},
    {"featherskin", "#A15C1A"},
    {"builderskin", "#ECA00F"},
    {"memeskin", "#9639A8"},
    {"angelskin", "#FFFFFF"},
    {"helperskin", "#007E5D"},
    {"twitchskin", "#6441A4"},
    {"darklordskin", "#271348"},
    {"fireskin", "#FF7825"},
    {"iceskin", "#95F0FF"},
    {"blackskin", "#000000"},
    {"radioskin", "#9CFF35"},
    {"hexskin", "#D0D0D0"},
    {"fameskin", "#6C85EC"},
    {"purplehalloweenskin", "#A241FF"},
    {"classichalloweenskin", "#FF6600"},
    {"ubeth", "#FDD9DB"},
    {"thevorsk", "#C9A0DC"},
    {"vip", "#FFFF00"},
    {"oni", "#FFA500"},
};

// The ramp runs from yellow to white at the eighth letter and back to yellow at the fifteenth.
constexpr std::string_view kDonatorRamp[] = {"#FFFF00", "#FFFF35", "#FFFF69", "#FFFF91", "#FFFF9A",
                                             "#FFFFBD", "#FFFFD7", "#FFFFFF", "#FFFFD7", "#FFFFBD",
                                             "#FFFF9A", "#FFFF91", "#FFFF69", "#FFFF35", "#FFFF00"};

}  // namespace

std::optional<std::string_view> colorHexStrings(std::string_view skin) {
    for (const NameColour& entry : kColours) {
        if (entry.skin == skin) return entry.colour;
    }
    return std::nullopt;
}

std::string_view nameColourOrRed(std::string_view skin) {
    // The fallback is looked up on each call, even when the skin has a colour, and dereferenced
    // unchecked, so the "red" row must stay in the table.
    return colorHexStrings(skin).value_or(*colorHexStrings("red"));
}

std::span<const std::string_view> colorizes(std::string_view skin) {
    if (skin == "donatorskin") return kDonatorRamp;
    return {};
}

}  // namespace pomvale::catalog
