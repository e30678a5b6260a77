/*
 * Fills the level-up window from the player's stats as it is built, then lets it spring open while
 * the rays behind the badge turn on for longer.
 */
#include "shell/progress/level_up_popup.h"

#include "shell/game_root.h"

namespace pomvale::shell {

levelup_mc::levelup_mc(Place place, GameRoot& root)
    : Window(std::move(place), {.title = "Level Up!", .size = {250, 240}, .color = theme::kAction, .closeName = ""}) {
    // The stats must exist. `Progress::levelUp` stores the new level before it emits
    // `levelReached`, so a window opened from that signal shows the right one.
    const Stats& stats = root.account.stats.value();
    txt.setText("You are level " + std::to_string(stats.level) + " now!");
    level_disp.setLevel(stats.level, stats.prestige);
    ok_btn.onRelease([this] { remove(); });
    post_btn.onRelease([this, &root] { root.publisher.publishLevel(post_ov.awaitAnswer()); });

    setScale(0);
    tween({{scaleX, 1}, {scaleY, 1}}, 1s, {.ease = easeOutElastic});
    rays.tween({{rays.rotation, 180}}, 4s, {.ease = easeOutCirc});
}

}  // namespace pomvale::shell
