#pragma once

#include "platform/display/clip.h"
#include "run/results/payout.h"
#include "run/results/result_parts.h"
#include "run/results/second_chance_panel.h"
#include "run/results/xp_card.h"
#include "ui/post_overlay.h"
#include "ui/window.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::run {

/// What the player may do after a run. An empty way is not offered.
struct WaysOn {
    Action retry;
    Action useChip;
    /// Challenges another player to beat this run.
    Action challenge;
    Action back;
};

/// The results of one death. It tells them line by line, pays the run, and only then offers its buttons.
class score_disp_925 : public Clip {
public:
    score_disp_925(Place place, shell::GameRoot& root, const sim::Run& run, WaysOn ways);

private:
    void pay();
    void bringInButtons();
    void armButtons();
    void payCoins();
    void challenge_click();

    shell::GameRoot& root_;
    const sim::Run& run_;
    WaysOn ways_;
    Payout paid_;
    /// Space retries until the challenge window opens.
    Life spaceRetries_;

    ui::Window card_;
    Text score_mc;
    Text best_txt;
    ResultTile jumps_;
    ResultTile combo_;
    ResultTile earned_;
    XpCard xp_;
    CoinAward plus_coins;
    Text hint_txt;
    ClipButton retry_btn;
    ui::Button post_btn;
    ClipButton challenge_btn;
    ui::Button back_btn;
    ui::PostOverlay post_overlay;
    RecordStamp newhighscore_mc;
    RecordStamp newcombo_mc;
    _2ndchance_disp_941 scdisp;
};

/// Dims the world behind the results. It rests, unseen, on frame 1.
class fail_mc : public Node {
public:
    explicit fail_mc(Place place);

    void show(shell::GameRoot& root, const sim::Run& run, WaysOn ways);
    /// Ends the panel, and with it its count-up and its key.
    void rewind();
    int currentFrame() const override { return visible ? 2 : 1; }

private:
    ui::Cover veil_;
};

}  // namespace pomvale::run
