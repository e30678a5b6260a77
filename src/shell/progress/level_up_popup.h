#pragma once

#include "figure/item_picture.h"
#include "ui/post_overlay.h"
#include "ui/window.h"

namespace pomvale::shell {

class GameRoot;

/// Celebrates the level that the player has at its opening, and offers to post it.
class levelup_mc : public ui::Window {
public:
    levelup_mc(Place place, GameRoot& root);

private:
    Picture rays{at("", 0, -16), "menu/rays"_art, {116, 116}};
    figure::LevelBadge level_disp{at("level_disp", 0, -16), 72};
    Text txt{at("txt", 0, 54), theme::kHeading};
    ui::Button post_btn{at("post_btn", -55, 92), "Post", {.color = theme::kSecond}};
    ui::Button ok_btn{at("ok_btn", 55, 92), "OK"};
    ui::PostOverlay post_ov{at("post_ov", post_btn.position()), ui::ButtonLook().size};
};

}  // namespace pomvale::shell
