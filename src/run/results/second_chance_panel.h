#pragma once

#include "platform/display/picture.h"
#include "platform/text/text.h"
#include "ui/button.h"
#include "ui/panel.h"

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
    Text title_;
    Picture chip_;
    Text left_txt;
    ui::Button use_btn;
    Text none_txt;
};

}  // namespace pomvale::run
