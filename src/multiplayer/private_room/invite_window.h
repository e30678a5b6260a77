/*
 * Lays out the invite window: the link in its box, the copy button with its confirmation, and a
 * hint for joining by name instead.
 */
#pragma once

#include "ui/window.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::multiplayer {

/// Shows the link that brings a friend into a private room, and copies it.
class Invite_pr_mc : public ui::Window {
public:
    Invite_pr_mc(Place place, shell::GameRoot& root, const std::string& roomid);

private:
    Text intro_txt{at("", 0, -42), theme::kBody, "Send your friends this link:"};
    ui::Panel link_box{at("", 0, -6), {340, 44}, theme::kCard, theme::kSmallRadius};
    // Also the source of the copy: the button reads this text, so the link shown is the link
    // copied.
    Text url_txt{at("url_txt", 0, -6), theme::kSmall, "", {.width = 324, .wrap = true, .height = 40}};
    ui::Button copy_btn{at("copy_btn", 0, 42), "Copy link", {.size = {130, 32}}};
    Text ctc_ok{at("ctc_ok", 76, 42), theme::kBody.left().colored(theme::kGood), "Copied!"};
    Text name_hint{at("", 0, 79), theme::kCaption, "Or they choose \"Join room\" and type the room's name."};
};

}  // namespace pomvale::multiplayer
