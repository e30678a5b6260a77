#pragma once

#include "figure/item_picture.h"
#include "ui/panel.h"

namespace pomvale {
class Mixer;
}

namespace pomvale::shell {
struct Stats;
}

namespace pomvale::run {

/// The player's XP, ticking up by one a frame, with the level's badge and the bar towards the next.
class xp_disp_mc_928 : public Node {
public:
    explicit xp_disp_mc_928(Place place) : Node(std::move(place)) { visible = false; }

    void show(const shell::Stats& stats);
    /// Counts on from `from` to `to`, and up to `level` as it passes the steps.
    void countUp(double from, double to, int level, Mixer& mixer);

private:
    void showXp(double xp);

    double oldxp = 0;
    int level_ = 1;
    int prestige_ = 0;
    Timer counting_;

    figure::LevelBadge badge_{at("level_disp", -113, 0), 38};
    Text xp_txt{at("xp_txt", -42, -9), theme::kHeading.right(), "", {.width = 48}};
    ui::ProgressBar bar_{at("bar", 21, 11), {216, 12}};
};

/// The way to the next level, read as one line: "412/708 XP to the next Level!".
class XpCard : public ui::Panel {
public:
    explicit XpCard(Place place) : Panel(std::move(place), {276, 52}, theme::kCard, theme::kSmallRadius) {}

    /// Before the payout.
    void show(const shell::Stats& stats);
    /// After it: `olxp` is what the player had.
    void showPaid(const shell::Stats& stats, double olxp, int addxp, Mixer& mixer);
    void askToLogIn();

private:
    xp_disp_mc_928 xp_mc{at("xp_mc")};
    Text xptonextlvl_txt{at("xptonextlvl_txt", -41, -8), theme::kBody.left(), "", {.width = 174}};
};

}  // namespace pomvale::run
