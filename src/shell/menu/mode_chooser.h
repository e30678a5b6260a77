/*
 * Declares a window of three mode cards that is built once, closed by hiding it and shown again
 * through `open`.
 */
#pragma once

#include "shell/menu/choice_card.h"
#include "ui/window.h"

namespace pomvale::shell {

struct Features;

/// The single-player chooser. It waits, hidden, on the main menu.
class sp_select_477 : public ui::Window {
public:
    // Whether a card is enabled is settled here, once, so the doors in `features` must be filled
    // in before the window is built.
    sp_select_477(Place place, const Features& features);

    void open();

private:
    void offer(ChoiceCard& card, Action door);

    ChoiceCard classic_btn{at("classic_btn", -134, 20), "menu/run"_art, theme::kAction, "Classic Run",
                           "Run as far as you can for coins and XP"};
    ChoiceCard editor_btn{at("editor_btn", 0, 20), "menu/editor"_art, theme::kSecond, "Level Editor",
                          "Build a level of your own"};
    ChoiceCard browser_btn{at("browser_btn", 134, 20), "menu/browser"_art, theme::kCoin, "Level Browser",
                           "Play and rate other players' levels"};
};

}  // namespace pomvale::shell
