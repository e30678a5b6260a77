/*
 * Shows the player's XP, level badge and bar before the payout, then ticks the XP up afterwards
 * and raises the badge on the way. In `xp_disp_mc_928`, `show` has to come before `countUp`: it
 * makes the node visible and sets the level and prestige that the count starts from.
 */
#include "run/results/xp_card.h"

#include <fmt/core.h>

#include "platform/audio/mixer.h"
#include "run/results/result_parts.h"
#include "shell/account/stats.h"
#include "shell/progress/levels.h"

namespace pomvale::run {
namespace {

/// Empty at the top level and for a level out of range.
std::string nextStepText(int level) {
    // Level 1 reads entry 0 of the table, so level 3 reads `levelsteps[2]`.
    if (level < 1 || level >= shell::kMaxLevel) return "";
    return fmt::format("/{} XP to the next Level!", shell::levelsteps[static_cast<std::size_t>(level - 1)]);
}

}  // namespace

void xp_disp_mc_928::show(const shell::Stats& stats) {
    level_ = std::clamp(stats.level, 1, shell::kMaxLevel);
    prestige_ = stats.prestige;
    showXp(stats.xp);
    visible = true;
    springIn(badge_);
}

void xp_disp_mc_928::countUp(double from, double to, int level, Mixer& mixer) {
    oldxp = from;
    counting_ = eachFrame([this, to, level, &mixer] {
        mixer.play("sds"_sound);
        // `oldxp` runs one past `to`, but the figure shown is capped: from 10 to 12 it shows 11,
        // 12 and 12 again, and then the timer stops.
        const double xp = std::min(++oldxp, to);
        // A step must be passed, not just reached, and the badge climbs at most one level a frame.
        // `show` clamps `level_` to 1 or more, so the index cannot go below 0.
        if (level_ < std::min(level, shell::kMaxLevel) && xp > shell::levelsteps[level_ - 1]) {
            ++level_;
            springIn(badge_);
        }
        showXp(xp);
        if (oldxp > to) counting_.cancel();
    });
}

void xp_disp_mc_928::showXp(double xp) {
    xp_txt.setNumber(xp);
    badge_.setLevel(level_, prestige_);
    bar_.fraction = shell::levelFraction(level_, xp);
}

void XpCard::show(const shell::Stats& stats) {
    xp_mc.show(stats);
    // Until the payout the line already tells the step of the level that the player has.
    xptonextlvl_txt.setText(nextStepText(stats.level));
}

void XpCard::showPaid(const shell::Stats& stats, double olxp, int addxp, Mixer& mixer) {
    xp_mc.countUp(olxp, olxp + addxp, stats.level, mixer);
    if (stats.level < 1 || stats.level >= shell::kMaxLevel) return;
    xptonextlvl_txt.setText(nextStepText(stats.level));
}

void XpCard::askToLogIn() {
    xptonextlvl_txt.setStyle(theme::kHeading);
    xptonextlvl_txt.moveTo({});
    xptonextlvl_txt.setText(" Login to earn XP");
    springIn(xptonextlvl_txt);
}

}  // namespace pomvale::run
