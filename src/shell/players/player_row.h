#pragma once

#include <cstdint>

#include "catalog/outfit.h"
#include "figure/item_picture.h"
#include "figure/portrait.h"
#include "ui/button.h"

namespace pomvale::shell {

class GameRoot;

/// What a row shows of a player.
struct ListedPlayer {
    std::string fb_name;
    std::string skin;
    int level = 1;
    int mp_permissions = 0;
    std::int64_t mp_id = 0;
    catalog::Outfit outfit;
    int prestige = 0;
    /// Without one, the row has no profile to open and nobody to mute.
    std::string fb_uid;
};

/// One player in one line, centred on its position: badge and name on the player's skin, a ready mark and a mute mark,
/// and under the pointer a profile button and a mute button.
class listplayer_mc : public Node {
public:
    static constexpr double kHeight = 22;

    listplayer_mc(Place place, GameRoot& root, double width = 170);

    /// Shows a player in place of the one before.
    void setup(ListedPlayer player);
    const ListedPlayer& player() const { return player_; }
    void setReady(bool ready) { rdy_to_play.visible = ready; }

private:
    /// Frame 1 is hidden, frame 2 shown.
    struct TrustInfo : Text {
        using Text::Text;
        int currentFrame() const override { return visible ? 2 : 1; }
    };

    /// The skin's pattern, with what some skins add to it.
    struct pbg_664 : figure::SkinBackground {
        pbg_664(Place place, Rect area);

        figure::Portrait portrait;
        TrustInfo trustinfo;
    };

    /// Shows the buttons while the pointer is over the row, and hides them otherwise.
    void followPointer();
    void mutepressed();
    void pressed();

    GameRoot& root_;
    Rect box_;
    ListedPlayer player_;

    pbg_664 bg{at("bg"), box_};
    Shape frame_{at(""), Drawing().roundRect(box_, 2, {{}, theme::kInk, theme::kThinOutline})};
    figure::LevelBadge level_disp{at("level_disp", box_.x + 13, 0), 20};
    Text name_txt;
    Picture rdy_to_play{at("rdy_to_play", box_.right() - 12, 0), "players/ready"_art, {18, 18}};
    Node ovbtn{at("ovbtn")};
    ui::IconButton fb_btn{at("fb_btn", box_.right() - 12, 0), "players/profile"_art, "", {.radius = 8.5}};
    ui::IconButton mute_btn{at("mute_btn", box_.right() - 32, 0), "ui/sound_on"_art, "", {.radius = 8.5}};
    ui::IconButton mutedsym{at("mutedsym", box_.right() - 32, 0), "ui/sound_off"_art, "", {.radius = 8.5}};
};

}  // namespace pomvale::shell
