#pragma once

#include "levels/browser/level_preview.h"
#include "ui/window.h"

namespace pomvale::levels {

/// The page of one level, which opens over the browser's list: its description, its figures and its preview.
class levelinfo_1336 : public ui::Window {
public:
    levelinfo_1336(Place place, shell::GameRoot& root);

    void init(const PublishedLevel& level);
    void closeLevelInfo();

    Signal<const PublishedLevel&, const sim::LevelText&> started;

private:
    /// A card with a picture, a figure and what it counts. The figure is a child of the panel.
    struct Tally {
        Tally(Node& panel, std::string name, int column, Art icon, std::string caption);

        ui::Panel card;
        Picture picture;
        Text label;
        Text txt;
    };

    shell::GameRoot& root_;
    PublishedLevel levelinf;

    Text name_txt{at("name_txt", title.position()), title.style(), "", {.width = 520}};
    Text desc_txt{at("desc_txt", 0, -121), theme::kBody, "", {.width = 550, .wrap = true, .height = 50}};
    Tally likes_{*this, "likes_txt", -2, "levels/like"_art, "Likes"};
    Tally dislikes_{*this, "dislikes_txt", -1, "levels/dislike"_art, "Dislikes"};
    Tally wins_{*this, "wins_txt", 0, "levels/flag"_art, "Wins"};
    Tally fails_{*this, "fails_txt", 1, "levels/fail"_art, "Fails"};
    Tally rate_{*this, "failrate_txt", 2, "levels/rate"_art, "Win Rate"};
    replay_disp_1337 replay_disp{at("replay_disp", 0, 48), root_};
    ui::Button invite_btn{at("invite_btn", 220, 156), "Invite Friends", {.size = {120, 28}, .color = theme::kPaper}};
};

}  // namespace pomvale::levels
