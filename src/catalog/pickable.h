#pragma once

#include <string_view>

/// Which of a player's own items the item picker shows and lets be chosen, and so which can be put up in a trade.
namespace pomvale::catalog {

/// Marks of standing and things that live elsewhere: never listed among the player's own items.
inline constexpr std::string_view kNeverListed[] = {"pomvaleteam",  "vippass", "vip",        "doge",     "trustedskin",
                                                    "trustedskin2", "adfree",  "twitchskin", "Supporter"};
/// Shown, but never taken by a click.
inline constexpr std::string_view kNeverChosen[] = {"trustedskin", "bankcard", "donatorskin"};

/// Whether the picker would let the player choose this id of its own.
constexpr bool isPickable(std::string_view id) {
    for (const std::string_view never : kNeverListed)
        if (never == id) return false;
    for (const std::string_view never : kNeverChosen)
        if (never == id) return false;
    return true;
}

}  // namespace pomvale::catalog
