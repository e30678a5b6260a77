#pragma once

#include "platform/display/picture.h"
#include "platform/text/text.h"
#include "ui/button.h"
#include "ui/panel.h"
#include "ui/theme.h"

namespace pomvale::run {

/// The card beside the results that offers to spend a chip and run on.
class _2ndchance_disp_941 : public ui::Panel {
public:
    _2ndchance_disp_941(Place place, bool guest, Action useChip);

    /// Fades in with the number of chips that the player holds.
    void updateDisp(int chips);
    /// 1 without chips, 2 with.
    int currentFrame() const override { return use_btn.visible ? 2 : 1; }

private:
    Text title_{at("title", 0, -61), theme::kBody, "Second chance"};
    Picture chip_{at("chip", 0, -22), "items/other/scchipstack"_art, {50, 50}};
    Text left_txt{at("left_txt", 0, 16), theme::kBody};
    ui::Button use_btn{at("use_btn", 0, 50), "Use a chip", {.size = {100, 32}, .color = theme::kSecond}};
    Text none_txt{at("none_txt", 0, 40), theme::kSmall, "", {.width = 104, .wrap = true}};
};

}  // namespace pomvale::run
