#pragma once

#include "ui/panel.h"

namespace pomvale::shell {

/// Tells a guest, where the stats card would be, what an account brings. Frame 2 is for a portal without logins.
class GuestPrompt : public ui::Panel {
public:
    GuestPrompt(Place place, bool portal) : Panel(std::move(place), {280, 112}), portal_(portal) {
        txt.setText(portal ? "Play Pomvale with an account to earn coins, dress up and race your friends."
                           : "Start the game again and log in to earn coins, dress up and race your friends.");
    }

    int currentFrame() const override { return portal_ ? 2 : 1; }

private:
    bool portal_;
    Text title{at("title", 0, -33), theme::kHeading, "You are playing as a guest"};
    Picture icon{at("", -98, 14), "menu/gift_code"_art, {52, 52}};
    Text txt{at("txt", -62, 14), theme::kBody.left(), "", {.width = 190, .wrap = true}};
};

}  // namespace pomvale::shell
