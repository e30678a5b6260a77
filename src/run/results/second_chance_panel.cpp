/*
 * Builds the card hidden, and `updateDisp` then writes the count, shows either the button or the
 * hint, and fades the card in.
 */
#include "run/results/second_chance_panel.h"

#include <fmt/core.h>

namespace pomvale::run {

_2ndchance_disp_941::_2ndchance_disp_941(Place place, bool guest, Action useChip)
    : Panel(std::move(place), {122, 158}) {
    none_txt.setText(guest ? "Log in to collect chips and run on!" : "No chips yet. Find them high up in the sky!");
    visible = use_btn.visible = false;
    use_btn.onClick(std::move(useChip));
}

void _2ndchance_disp_941::updateDisp(int chips) {
    left_txt.setText(fmt::format("{} left", chips));
    left_txt.visible = use_btn.visible = chips > 0;
    none_txt.visible = chips == 0;
    chip_.alpha = chips > 0 ? 1 : 0.4;

    visible = true;
    alpha = 0;
    // Starting 10 low makes the tween end at the y the card had before the call.
    y += 10;
    tween({{alpha, 1}, {y, y - 10}}, 500ms);
}

}  // namespace pomvale::run
