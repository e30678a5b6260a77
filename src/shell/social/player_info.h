#pragma once

#include "figure/figure.h"
#include "figure/item_picture.h"
#include "shell/social/profile_picture.h"
#include "ui/window.h"

namespace pomvale::shell {

/// Another player's look and level, with the ways to their items and to their friendship.
class playerinf : public ui::Window {
public:
    playerinf(Place place, GameRoot& root);

    /// Takes the four texts of "setpinfo". With an unreadable outfit the buttons stay dimmed.
    void setup(const std::string& outfitText, const std::string& name, const std::string& level,
               const std::string& inventory);

private:
    GameRoot& root_;
    Text misinfo{at("misinfo", title.position()), title.style(), "", {.width = 290}};
    ui::Panel stand_{at("", -104, 20), {126, 166}, theme::kCellCard};
    figure::Figure stickman{at("stickman", -104, 36)};
    Node barrier{at("barrier", -3, -37)};
    profile_pic_811 profile_pic;
    Text name_txt{at("name_txt", 32, -47), theme::kHeading.left(), "", {.width = 136}};
    Text id_txt{at("id_txt", 32, -26), theme::kCaption.left(), "", {.width = 136}};
    figure::LevelBadge level_disp{at("level_disp", -3, 13), 36};
    Text level_txt{at("level_txt", 32, 13), theme::kBody.left(), "", {.width = 136}};
    ui::Button inventory_btn{at("inventory_btn", 70, 53), "Inventory", {.size = {196, 28}, .color = theme::kPaper}};
    ui::Button addfriend_btn{at("addfriend_btn", 70, 88), "Add friend", {.size = {196, 28}}};
};

}  // namespace pomvale::shell
