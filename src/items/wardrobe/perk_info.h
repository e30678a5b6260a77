#pragma once

#include "figure/item_picture.h"
#include "ui/panel.h"

namespace pomvale::items {

/// The panel that explains the perk under the pointer. Its frame is that perk's `puid`.
class PerkInfo : public ui::Panel {
public:
    explicit PerkInfo(Place place);

    /// Makes the panel come and go with the pointer on a perk's badge.
    void explain(figure::PerkIcon& badge);
    int currentFrame() const override { return puid_; }

private:
    int puid_ = 1;
    Text name_txt{at("name_txt", 0, -17), theme::kBody.colored(theme::kCoin)};
    Text desc_txt{at("desc_txt", 0, 8), theme::kSmall.colored(theme::kWhite), "", {.width = 226, .wrap = true}};
};

}  // namespace pomvale::items
