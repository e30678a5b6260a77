#pragma once

#include "figure/item_picture.h"
#include "ui/panel.h"

namespace pomvale::items {

/// The panel that explains the perk under the pointer. Its frame is that perk's `puid`.
class PerkInfo : public Node {
public:
    explicit PerkInfo(Place place);

    /// Makes the panel come and go with the pointer on a perk's badge.
    void explain(figure::PerkIcon& badge);
    int currentFrame() const override { return puid_; }

private:
    int puid_ = 1;
    /// Raised, so that it leaves the badges in view.
    ui::Panel card{at("", 0, -18), {244, 62}, theme::kNightPanel};
    Text name_txt{card.at("name_txt", 0, -17), theme::kBody.colored(theme::kCoin)};
    Text desc_txt{card.at("desc_txt", 0, 8), theme::kSmall.colored(theme::kWhite), "", {.width = 226, .wrap = true}};
};

}  // namespace pomvale::items
