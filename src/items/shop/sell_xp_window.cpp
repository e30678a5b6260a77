/*
 * Shows what the player's XP would bring, sells it on request and then shows the outcome in the
 * same window. The constructor fills in the offer from the account's stats; a press goes through
 * sllxp() to the sale, and sold() swaps the offer for the result.
 */
#include "items/shop/sell_xp_window.h"

#include <fmt/core.h>

#include "figure/item_picture.h"
#include "rules/numbers.h"
#include "shell/game_root.h"
#include "shell/progress/levels.h"

namespace pomvale::items {
namespace {

// Index equals prestige, with the maximum included, so the flipbook frame for a prestige is that
// number plus one.
std::vector<Art> badgeOfEachPrestige(int level) {
    std::vector<Art> badges;
    for (int prestige = 0; prestige <= shell::kMaxPrestige; ++prestige) {
        badges.push_back(figure::levelBadge(level, prestige));
    }
    return badges;
}

}  // namespace

sellxp_window::sellxp_window(Place place, shell::GameRoot& root)
    : Window(std::move(place), {.title = "Sell XP", .size = {320, 240}, .closeName = "close_btn", .cover = true}),
      root(root),
      pres_disp(given.at("pres_disp", 0, -12), badgeOfEachPrestige(root.account.stats.value().level)) {
    const shell::Stats& stats = *root.account.stats;
    xp_txt.setText(numberText(stats.xp) + " XP");
    coins_get_txt.setText(numberText(shell::coinsForXP(stats.xp)) + " Coins");
    // Prestige 0 is frame 1. A prestige above the maximum shows the last badge instead of running
    // past the pictures.
    pres_disp.gotoAndStop(std::min(stats.prestige, shell::kMaxPrestige) + 1);
    sell_xp_btn.visible = sell_xp_txt.visible = stats.level == shell::kMaxLevel;
    noselli.visible = !sell_xp_btn.visible;
    result.visible = false;

    sell_xp_btn.onPress([this] { sllxp(); });
    close.onPress([this] { remove(); });
    popIn(*this, 0.6, 300ms);
}

void sellxp_window::sllxp() {
    if (clicks_.secondPress()) return;
    // An empty answer means no sale, and the offer simply stays.
    if (const auto coins = root.progress.sellXP()) sold(*coins);
}

void sellxp_window::sold(double coinsget) {
    // Read after sellXP() has returned, because the badge and the greeting describe the player
    // after the sale.
    const shell::Stats& stats = *root.account.stats;
    newBadge.art = figure::levelBadge(stats.level, stats.prestige);
    coins_txt.setText("+" + numberText(coinsget));
    // Has to follow setText(), as it uses the new width: a text 60 wide puts the coin at x = 46.
    paidCoin.x = coins_txt.size().width / 2 + 16;
    prestige_txt.setText(fmt::format("Welcome to prestige {}!", stats.prestige));
    offer.visible = false;
    popIn(result, 0.5, 400ms);
    root.sounds.play("coins"_sound);
    sparkle(root, newBadge, true);
}

}  // namespace pomvale::items
