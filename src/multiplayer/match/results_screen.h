#pragma once

#include "multiplayer/match/match_lists.h"
#include "multiplayer/match/overlays/pop_in.h"
#include "protocol/rooms/game_type.h"
#include "shell/common/orchard.h"
#include "shell/screen.h"
#include "ui/window.h"

namespace pomvale {
class Mixer;
}

namespace pomvale::multiplayer {

/// One place of the results.
class ResultLine : public Node {
public:
    ResultLine(Place place, int number);

    /// A `coins` of nothing is a match without a wager.
    void show(const ResultRow& row, bool own, std::optional<int> coins);

private:
    /// Frame 2 is the winner's.
    class Plate : public Clip {
    public:
        explicit Plate(Place place) : Clip(std::move(place), 2) {}
        void paint(Canvas& canvas) const override;
    };

    Plate bg{at("bg")};
    Shape medal_;
    Text p_txt;
    Text name_txt;
    Text points_txt;
    Text score_txt;
    Text coins_txt;
    Picture trophy_;
};

/// What the player has won, on a pill that springs up with a blub.
class RewardBadge : public PopIn {
public:
    RewardBadge(Place place, int frameCount, Art icon, Mixer& mixer);

    void show(double amount);

private:
    ui::Panel pill_{inner.at("pill"), {118, 34}, theme::kNightPanel, 17};
    Picture icon_;
    Text txt{inner.at("txt", 13, 0), theme::kGain, "", {.width = 76}};
};

class xpplus_disp_1032 : public RewardBadge {
public:
    xpplus_disp_1032(Place place, Mixer& mixer) : RewardBadge(std::move(place), 36, "hud/xp"_art, mixer) {}
};

class coinsplus_disp_1034 : public RewardBadge {
public:
    coinsplus_disp_1034(Place place, Mixer& mixer) : RewardBadge(std::move(place), 44, "ui/coin"_art, mixer) {}
};

/// Frame 8: how the match ended.
class ResultsScreen : public shell::Screen {
public:
    /// `rows` come best first. A `bet` of 0 is a match for points.
    ResultsScreen(Place place, shell::GameRoot& root, const std::vector<ResultRow>& rows, unsigned ownId, int bet);

    void enter() override;
    void showRewards(double xp, int coins);

private:
    Place placeOfLine(int number);
    double footerY() const;

    shell::Orchard orchard_{at("orchard")};
    ui::Window window_;
    std::array<ResultLine, protocol::kMaxRacers> lines_;
    xpplus_disp_1032 xpplus_disp;
    coinsplus_disp_1034 coinsplus_disp;
    ui::Button okl_btn;
};

}  // namespace pomvale::multiplayer
