#pragma once

#include "figure/figure.h"
#include "figure/item_picture.h"
#include "shell/social/profile_picture.h"
#include "ui/panel.h"

namespace pomvale::shell {

class GameRoot;
struct Stats;

/// The main menu's card of the player, in the pattern of their skin: name, level, coins and records.
class stats_mc : public Node {
public:
    stats_mc(Place place, GameRoot& root);

    /// Fills the card and fades it in; with `is_delayed` only after a while.
    void setup(const Stats& stats, int coins, bool is_delayed);

private:
    static constexpr Size kSize{280, 138};
    static constexpr TextStyle kFigure = theme::kCardHeading;
    static constexpr double kFigureY = 49;
    static constexpr TextBox kFigureBox{.width = 45};
    static constexpr double column(int index) { return 50.0 * (index - 2) + 2; }

    void fadeIn(bool delayed);
    void setColors(std::string_view skin);

    GameRoot& root_;
    bool fading_ = false;

    figure::SkinCard bg{at("bg"), kSize};
    Shape plates{at("")};
    /// Stands on the card's edge when the skin is "pomvale".
    figure::Figure stick{bg.at("stick", 112, -92)};
    profile_pic_811 profile_pic;
    Text name_txt{at("name_txt", -72, -45), theme::kHeading.left(), "", {.width = 110}};
    figure::LevelBadge level_disp{at("level_disp", -62, -22), 22};
    Text level_txt{at("level_txt", -48, -22), theme::kStatText.left(), "", {.width = 84}};
    Picture coin{at("", 56, -44), "ui/coin"_art, {20, 20}};
    Text coins_txt{at("coins_txt", 120, -44), theme::kSubheading.right(), "", {.width = 52}};
    Picture star{at("", 56, -21), "menu/xp"_art, {20, 20}};
    Text xp_caption{at("", 120, -20), theme::kTinyCaption.right(), "XP"};
    Text xp_txt{at("xp_txt", 105, -21), theme::kStatText.right(), "", {.width = 40}};
    ui::ProgressBar xp_bar{at("xp_bar", 0, 4), {252, 11}};

    Node captions{at("")};
    Text highscore_txt{at("highscore_txt", column(0), kFigureY), kFigure, "", kFigureBox};
    Text combohighscore_txt{at("combohighscore_txt", column(1), kFigureY), kFigure, "", kFigureBox};
    Text rounds_txt{at("rounds_txt", column(2), kFigureY), kFigure, "", kFigureBox};
    Text rounds_won_txt{at("rounds_won_txt", column(3), kFigureY), kFigure, "", kFigureBox};
    Text rounds_lost_txt{at("rounds_lost_txt", column(4), kFigureY), kFigure, "", kFigureBox};
};

}  // namespace pomvale::shell
