/*
 * Shows one of three final messages on a shared scene of orchard, dark cover and card. The frame
 * passed to the constructor picks the picture, title and reason, and nothing here changes them
 * afterwards.
 */
#pragma once

#include "platform/display/picture.h"
#include "platform/display/stage.h"
#include "shell/common/orchard.h"
#include "shell/screen.h"
#include "ui/panel.h"

namespace pomvale::shell {

/// The stop, banned and suspended screens: each says why the game has ended, and none has a way on.
class EndScreen : public Screen {
public:
    EndScreen(Place place, GameRoot& root, Frame frame) : Screen(std::move(place), root) {
        // The last branch takes every frame but the two named ones, so a new kind of ending needs
        // its own branch or it will ask for an update.
        if (frame == Frame::kBanned)
            tell("menu/banned"_art, "You are banned",
                 "This account has been banned for breaking the rules of Pomvale.");
        else if (frame == Frame::kSuspended)
            tell("menu/suspended"_art, "Account suspended", "This account has been suspended by the Pomvale team.");
        else
            tell("menu/outdated"_art, "Time to update",
                 "This version of Pomvale is out of date. Install the new one to play on.");
    }

private:
    // Needs the members below to exist already, which holds in the constructor's body.
    void tell(Art art, std::string title, std::string reason) {
        picture.art = std::move(art);
        title_txt.setText(std::move(title));
        reason_txt.setText(std::move(reason));
    }

    Orchard orchard{at("")};
    ui::Cover dusk{at(""), theme::kNight.withAlpha(0.8)};
    ui::Panel card{at("", kStageCentre), {340, 330}};
    // The picture and texts are placed on the screen, not inside the card, so moving the card
    // means moving them as well.
    Picture picture{at("picture", 300, 175), {}, {230, 200}};
    Text title_txt{at("title_txt", 300, 304), theme::kLargeHeading};
    Text reason_txt{at("reason_txt", 300, 348), theme::kMessage, "", {.width = 290, .wrap = true}};
};

}  // namespace pomvale::shell
