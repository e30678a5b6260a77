#pragma once

#include <array>
#include <span>
#include <string_view>

// The pictures on the reels of the market room's slot machines. The room draws each spin's three results from its
// machine's list, and the game shows the same list while the reels turn.
namespace pomvale::catalog::market {

inline constexpr std::array<std::string_view, 29> kRegularReel{
    "secretgang",   "deatheyes",      "blackwings",   "afro",        "anon",        "rainbow",
    "soldierhat",   "gasmask",        "vikings",      "darthvader",  "wizard",      "cooliehat",
    "firechiefhat", "moneycap",       "mangaeyes",    "ghostcap",    "captaincap",  "featherhat",
    "piratehat",    "redskinshoes",   "bow",          "baseballhat", "baseballbat", "goldenbrocap",
    "cowboyhat",    "whitevikinghat", "tradecash100", "tradecash50", "tradecash20"};

inline constexpr std::array<std::string_view, 11> kGoldReel{
    "jokerhat",     "wings",        "magnifier",    "blackgirlshair", "rainbow", "zombieclaws",
    "infinityskin", "battlehelmet", "redskinshoes", "iceskates",      "gskates"};

/// The machines of the lounge, from this number on, are the gold kind.
inline constexpr int kFirstGoldSlot = 4;

inline std::span<const std::string_view> reelOf(int machine) {
    if (machine >= kFirstGoldSlot) return kGoldReel;
    return kRegularReel;
}

}  // namespace pomvale::catalog::market
