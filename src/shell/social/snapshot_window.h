#pragma once

#include "shell/social/snapshot_canvas.h"
#include "ui/input.h"
#include "ui/post_overlay.h"
#include "ui/window.h"

namespace pomvale::shell {

class GameRoot;

/// Where a player with an account composes a poster of their figure, and posts it.
class snapscreen : public ui::Window {
public:
    snapscreen(Place place, GameRoot& root);

private:
    void update();
    void post();
    /// Keeps the second line on the player's level while it still reads as the window wrote it.
    void followLevel(int level);

    static constexpr Size kPostButton{150, 30};

    GameRoot& root_;
    int c_pose = 1;
    int c_hue = 0;
    /// The second line as the window last wrote it.
    std::string levelCaption_;
    snapcanvas_1501 canvas{at("canvas", -264, -166)};
    Shape snapov;
    Shape border_;
    ui::Input headline_txt{at("headline_txt", -135, 146), {.size = {258, 28}, .hint = "Headline"}};
    ui::Input additional_txt{at("additional_txt", 135, 146), {.size = {258, 28}, .hint = "Second line"}};
    ui::Button pose_btn{at("pose_btn", -202, 186), "Next pose", {.size = {124, 30}, .color = theme::kPaper}};
    ui::Button hue_btn{at("hue_btn", -68, 186), "Next colour", {.size = {124, 30}, .color = theme::kPaper}};
    ui::Button post_btn{at("post_btn", 189, 186), "Post picture", {.size = kPostButton}};
    ui::PostOverlay post_ov{at("post_ov", post_btn.position()), kPostButton};
};

}  // namespace pomvale::shell
