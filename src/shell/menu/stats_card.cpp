/*
 * Fills the player's card from a stats record and fades it in. `setup` is the one public way in
 * after construction: it starts the fade, writes the texts, requests the picture and hands the
 * skin to the background and to `setColors`. It may be called again, and then refills the same
 * nodes.
 */
#include "shell/menu/stats_card.h"

#include <fmt/core.h>

#include "shell/game_root.h"
#include "ui/theme.h"

namespace pomvale::shell {
namespace {

constexpr Millis kFadeTime = 500ms;
constexpr Millis kFadeDelay = 4s;
constexpr double kStickScale = 0.3;

}  // namespace

stats_mc::stats_mc(Place place, GameRoot& root)
    : Node(std::move(place)), root_(root), profile_pic(at("profile_pic", -103, -33), root.client.http, 46) {
    alpha = 0;
    stick.setScale(kStickScale);
}

void stats_mc::setup(const Stats& stats, int coins, bool is_delayed) {
    fadeIn(is_delayed);
    name_txt.setText(root_.account.fbname);
    // The prestige appears only once there is one: level 12 reads "Level 12" at prestige 0 and
    // "Level 12 (3)" at prestige 3.
    level_txt.setText(stats.prestige > 0 ? fmt::format("Level {} ({})", stats.level, stats.prestige)
                                         : fmt::format("Level {}", stats.level));
    level_disp.setLevel(stats.level, stats.prestige);
    xp_bar.fraction = levelFraction(stats.level, stats.xp);
    // A new `ver` gets past every cache, as the picture follows the outfit.
    profile_pic.load(withQuery(profileAddress(root_, root_.account.fbname), {{"ver", root_.random.next()}}));

    highscore_txt.setNumber(stats.run.highscore);
    combohighscore_txt.setNumber(stats.run.combo_highscore);
    rounds_txt.setNumber(stats.run.rounds);
    rounds_won_txt.setNumber(stats.multiplayer.mp_won);
    rounds_lost_txt.setNumber(stats.multiplayer.mp_lost);
    xp_txt.setNumber(stats.xp);
    coins_txt.setNumber(coins);

    bg.setSkin(stats.skin);
    stick.visible = stats.skin == "pomvale";
    if (stick.visible) stick.setOutfit(stats.outfit, root_.random);
    setColors(stats.skin);
}

// `fading_` is never reset, so only the first delayed call starts a fade. After a delayed call at
// 0 s, another at 3 s changes nothing, but an undelayed one at 3 s starts fading at once instead
// of at 4 s.
void stats_mc::fadeIn(bool delayed) {
    // A refresh must not put off a fade that is under way.
    if (std::exchange(fading_, true) && delayed) return;
    tween({{alpha, 1}}, kFadeTime, {.ease = linear, .delay = delayed ? kFadeDelay : 0ms});
}

void stats_mc::setColors(std::string_view skin) {
    const bool dark = skin == "blackskin";
    const Color lettering = dark ? theme::kWhite : theme::kCardLettering;
    for (Text* text : {&name_txt, &level_txt, &coins_txt, &xp_txt, &xp_caption, &highscore_txt, &combohighscore_txt,
                       &rounds_txt, &rounds_won_txt, &rounds_lost_txt})
        text->setColor(lettering);
    // Has to follow the loop, which would otherwise paint over these two colours.
    if (skin == "hardcore") {
        level_txt.setColor(theme::kHardcoreLettering);
        coins_txt.setColor(theme::kHardcoreLettering);
    }

    // The captions are made anew in the current colour; without this, each refresh would lay
    // another five over the old ones.
    captions.removeAdded();
    for (int index = 0; const char* caption : {"Highscore", "Combo", "Rounds", "Won", "Lost"})
        captions.add<Text>("", {column(index++), kFigureY - 18}, theme::kSmallCaption.colored(lettering), caption);

    // Plates calm the pattern behind the lettering.
    const Paint plate{.fill = dark ? theme::kNight.withAlpha(0.8) : theme::kWhite.withAlpha(0.7)};
    plates.drawing = Drawing()
                         .roundRect({-77, -57, 117, 48}, theme::kSmallRadius, plate)
                         .roundRect({43, -57, 83, 48}, theme::kSmallRadius, plate)
                         .roundRect({-126, 21, 252, 39}, theme::kSmallRadius, plate);
}

}  // namespace pomvale::shell
