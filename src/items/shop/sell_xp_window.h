/*
 * Lays out a window with two pages, an offer and a result, that lie in the same place. Each page
 * hangs from one node, so the code switches pages by the visibility of `offer` and `result`.
 * Members are built in the order they are declared, and parents must therefore stand before the
 * parts placed in them.
 */
#pragma once

#include "items/common/double_click.h"
#include "items/common/flourish.h"
#include "platform/display/clip.h"
#include "ui/window.h"

namespace pomvale::items {

/// Offers coins and a prestige for all the player's XP, at the highest level only. Frame 1 is the offer and frame 2
/// the result.
class sellxp_window : public ui::Window {
public:
    sellxp_window(Place place, shell::GameRoot& root);

    // Derived from what is visible, so the frame number cannot drift from the page shown.
    int currentFrame() const override { return result.visible ? 2 : 1; }

private:
    void sllxp();
    void sold(double coinsget);

    shell::GameRoot& root;
    DoubleClickWatch clicks_{*this};

    Node offer{at("")};
    ui::Panel given{offer.at("", -84, -18), {124, 92}, theme::kCard};
    // Built in the constructor's initialiser list, because its pictures depend on the player's
    // level. It sits in `given`, which must be declared earlier.
    Flipbook pres_disp;
    Text xp_txt{given.at("xp_txt", 0, 29), theme::kHeading, "", {.width = 112}};
    Picture arrow{offer.at("", 0, -18), "ui/arrow_right"_art, {24, 24}};
    ui::Panel gained{offer.at("", 84, -18), {124, 92}, theme::kGoodCard};
    Picture coin{gained.at("", 0, -12), "ui/coin"_art, {44, 44}};
    Text coins_get_txt{gained.at("coins_get_txt", 0, 29), theme::kHeading, "", {.width = 112}};
    Text sell_xp_txt{offer.at("sell_xp_txt", 0, 48), theme::kCaption,
                     "You start again at level 1, one prestige higher."};
    ui::Button sell_xp_btn{offer.at("sell_xp_btn", 0, 86), "Sell my XP", {.size = {150, 38}}};
    Text noselli{offer.at("noselli", 0, 72), theme::kBody.colored(theme::kDanger), "Reach level 30 to sell your XP!"};

    Node result{at("", 0, 20)};
    Sunburst rays{result.at("", 0, -20), 150};
    // Has no picture until sold() sets the badge.
    Picture newBadge{result.at("", 0, -20), {}, {76, 76}};
    Text coins_txt{result.at("coins_txt", 0, 42), theme::kTitle.colored(theme::kCoin)};
    Picture paidCoin{result.at("", 0, 42), "ui/coin"_art};
    Text prestige_txt{result.at("prestige_txt", 0, 74), theme::kHeading};
};

}  // namespace pomvale::items
