#include "run/results/second_chance_panel.h"

#include <fmt/core.h>

namespace pomvale::run {

_2ndchance_disp_941::_2ndchance_disp_941(Place place, bool guest, Action useChip)
    : Panel(std::move(place), {122, 158}),
      title_(at("title", 0, -61), theme::kBody, "Second chance"),
      chip_(at("chip", 0, -22), "items/other/scchipstack"_art, {50, 50}),
      left_txt(at("left_txt", 0, 16), theme::kBody),
      use_btn(at("use_btn", 0, 50), "Use a chip", {.size = {100, 32}, .color = theme::kSecond}),
      none_txt(at("none_txt", 0, 40), theme::kSmall,
               guest ? "Log in to collect chips and run on!" : "No chips yet. Find them high up in the sky!",
               {.width = 104, .wrap = true}) {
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
    y += 10;
    tween({{alpha, 1}, {y, y - 10}}, 500ms);
}

}  // namespace pomvale::run
