#pragma once

#include "ui/button.h"
#include "ui/panel.h"

namespace pomvale::levels {

/// The result of a run through a published level, with the vote and the ways on.
class levelover_disp_969 : public ui::Panel {
public:
    /// `vote` runs at most once.
    levelover_disp_969(Place place, std::string levelName, std::function<void(bool liked)> vote);

    /// Rises to the centre of the stage. `progress` goes from 0 to 1.
    void show(bool won, std::string result, double progress);

private:
    /// The headline. Frame 1 is a win, frame 2 a loss.
    struct Verdict : Text {
        using Text::Text;
        int currentFrame() const override { return won ? 1 : 2; }
        bool won = false;
    };

    /// A thumb to vote with, drawn at full strength while it can be pressed. Once the vote is cast the chosen thumb
    /// grows and the other turns grey.
    class VoteButton : public ui::IconButton {
    public:
        VoteButton(Place place, Art thumb);
        /// Ends the vote.
        void settle(bool chosen);
    };

    Verdict wof{at("wof", 0, -116), theme::kBanner};
    Text name_txt;
    Text time_txt{at("time_txt", 0, -52), theme::kLargeHeading};
    ui::ProgressBar course_{at("course", -8, -20), {220, 12}};
    Picture flag_{at("", 120, -24), "levels/flag"_art, {26, 26}};
    Text question_{at("question", -128, 24), theme::kBody.left(), "Did you like this level?"};
    VoteButton like_btn{at("like_btn", 62, 24), "levels/like"_art};
    VoteButton dislike_btn{at("dislike_btn", 110, 24), "levels/dislike"_art};

public:
    ui::Button back_btn{at("back_btn", -112, 82), "Menu", {.size = {76, 34}, .color = theme::kPaper}};
    ui::Button levelbrowser_btn{at("levelbrowser_btn", -24, 82), "Levels", {.size = {84, 34}, .color = theme::kSecond}};
    ui::Button retry_btn{at("retry_btn", 88, 82), "Retry (Space)", {.size = {124, 34}}};
};

}  // namespace pomvale::levels
