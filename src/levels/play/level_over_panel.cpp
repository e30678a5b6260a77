/*
 * Shows how a run ended and takes the vote on the level. The panel is built once, hidden, and show
 * fills it anew after each run, while the state of the vote stays as it is.
 */
#include "levels/play/level_over_panel.h"

#include "platform/display/stage.h"

namespace pomvale::levels {
namespace {

constexpr double kRise = 50;
constexpr Millis kRiseTime = 300ms;

}  // namespace

levelover_disp_969::VoteButton::VoteButton(Place place, Art thumb)
    : IconButton(std::move(place), std::move(thumb), "", {.radius = 19, .color = theme::kWhite}) {}

void levelover_disp_969::VoteButton::settle(bool chosen) {
    setEnabled(false);
    if (chosen) {
        tween({{scaleX, 1.15}, {scaleY, 1.15}}, 600ms, {.ease = easeOutElastic});
    } else {
        colors = ColorMatrix::saturation(0);
    }
}

levelover_disp_969::levelover_disp_969(Place place, std::string levelName, std::function<void(bool)> vote)
    : Panel(std::move(place), {330, 228}),
      name_txt(at("name_txt", 0, -83), theme::kBody.colored(theme::kMuted), std::move(levelName), {.width = 300}) {
    visible = false;
    for (const bool liked : {true, false}) {
        (liked ? like_btn : dislike_btn).onClick([this, liked, vote] {
            // Both thumbs are disabled before vote is called, so no second press can vote again.
            like_btn.settle(liked);
            dislike_btn.settle(!liked);
            question_.setText("Thanks for your vote!");
            vote(liked);
        });
    }
}

void levelover_disp_969::show(bool won, std::string result, double progress) {
    wof.won = won;
    wof.setText(won ? "Level Complete!" : "Level Failed!");
    wof.setColor(won ? theme::kGrass : theme::kDanger);
    time_txt.setText(std::move(result));
    // Emptied first, so that the bar fills from the start after a retry too; it takes 900 ms, the
    // panel's rise 300 ms.
    course_.fraction = 0;
    course_.tween({{course_.fraction, progress}}, 3 * kRiseTime);

    visible = true;
    alpha = 0;
    moveTo(kStageCentre + Point{0, kRise});
    tween({{alpha, 1}, {y, kStageCentre.y}}, kRiseTime);
}

}  // namespace pomvale::levels
