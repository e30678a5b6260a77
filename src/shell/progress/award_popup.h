#pragma once

#include "platform/display/stage.h"
#include "shell/progress/achievement_data.h"
#include "ui/panel.h"

namespace pomvale::shell {

Art awardArt(const Achievement& award);

/// What an award pays, in one line that starts at the node's position.
class AwardPay : public Node {
public:
    using Node::Node;

    void show(const Achievement& award);

private:
    Picture coin{at("", 6, 0), "ui/coin"_art, {13, 13}};
    Text coins_txt{at("coins_txt", 15, 0), theme::kSmall.left()};
    Picture star{at("", 56, 0), "menu/xp"_art, {14, 14}};
    Text xp_txt{at("xp_txt", 65, 0), theme::kSmall.left()};
};

/// Slides in from the top of any screen to announce an award. It never takes the pointer.
class AwardPopup : public ui::Panel {
public:
    static constexpr Size kSize{220, 42};

    explicit AwardPopup(Place place);

    /// Comes to rest centred on `spot`, on the stage, coming down from above it.
    void showNewAchievement(const Achievement& award, Point spot);
    void hideNA_box();

private:
    Picture bg{at("bg", -84, 0), "menu/rays"_art, {42, 42}};
    Node thumb{at("thumb", -84, 0)};
    Picture inner{thumb.at("inner"), {}, {35, 35}};
    Text name_txt{at("name_txt", -58, -9), theme::kSubheading.left(), "", {.width = 160}};
    AwardPay pay{at("", -58, 10)};
};

}  // namespace pomvale::shell
