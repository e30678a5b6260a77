#pragma once

#include "figure/figure.h"
#include "figure/item_picture.h"
#include "shell/social/profile_picture.h"
#include "ui/button.h"
#include "ui/panel.h"

namespace pomvale::shell {

struct Stats;

/// What a card tells of a player, under the names of a lobby's member record.
struct LobbyCard {
    std::string fb_uid;
    std::string fb_name;
    /// The picture's address.
    std::string profile_pic;
    double xp = 0;
    int level = 1;
    int prestige = 0;
    double highscore = 0;
    int rounds = 0;
    int mp_won = 0;
    int mp_lost = 0;
    std::string skin;
    catalog::Outfit outfit;
    /// How many awards the player has.
    int a_num = 0;
};

/// Another player's level and record on a card in their skin, centred on its position.
class playerstats_mc : public Node {
public:
    static constexpr Size kSize{290, 146};

    playerstats_mc(Place place, GameRoot& root);

    /// Shows a friend's stored record.
    void setup(const Stats& friendRow);
    /// Shows a member of a lobby, and removes the card once the pointer has gone far from it.
    void setup(const LobbyCard& member);

private:
    /// A figure beneath its caption.
    struct Counter : Text {
        Counter(Place place, std::string caption);
    };

    void fill(const LobbyCard& player);

    GameRoot& root_;
    Timer hoverWatch_;
    figure::SkinCard bg{at("bg"), kSize};
    Shape plates_;
    profile_pic_811 profile_pic;
    Text name_txt{at("name_txt", -71, -50), theme::kHeading.left(), "", {.width = 118}};
    Text level_txt{at("level_txt", -71, -33), theme::kSmall.left(), "", {.width = 118}};
    Text xp_caption_{at("", -71, -19), theme::kCaption.left(), "XP"};
    Text xp_txt{at("xp_txt", -54, -19), theme::kSmall.left(), "", {.width = 100}};
    figure::LevelBadge level_disp{at("level_disp", 70, -36), 42};
    /// Only the game's own skin has a figure on it.
    figure::Figure stick{bg.at("stick", 117, -30)};
    Counter highscore_txt{at("highscore_txt", -97, 28), "Highscore"};
    Counter rounds_txt{at("rounds_txt", -28, 28), "Rounds"};
    Counter rounds_won_txt{at("rounds_won_txt", 36, 28), "Won"};
    Counter rounds_lost_txt{at("rounds_lost_txt", 100, 28), "Lost"};
    Text a_txt{at("a_txt", -127, 50), theme::kSmall.left(), "", {.width = 190}};
    ui::Button fbbtn{at("fbbtn", 100, 50), "Profile", {.size = {56, 18}, .color = theme::kSecond}};
};

}  // namespace pomvale::shell
