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
    /// Sends the run's proof, by which the server pays its XP and coins.
    Action prove;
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

    static constexpr Size kSmallButton{88, 30};
    static constexpr double kColumn = 94;
    static constexpr double kTilesY = -40;
    static constexpr double kCoinsY = 61;
    static constexpr double kSmallButtonsY = 149;

    shell::GameRoot& root_;
    const sim::Run& run_;
    WaysOn ways_;
    const bool guest_;
    /// On a computer, Space retries.
    const bool keyboard_;
    Payout paid_;
    /// Space retries until the challenge window opens.
    Life spaceRetries_;
    /// Waits for the server's word on the run's coins, which it pays by the run's proof.
    Life coinsPaid_;

    ui::Window card_{at("card"), {.title = "Your score", .size = {304, 356}, .color = theme::kDanger, .closeName = ""}};
    Text score_mc{at("score_mc", 0, -110), theme::kScoreBanner};
    Text best_txt{at("best_txt", 0, -76), theme::kBody, "", {.width = 276}};
    ResultTile jumps_{at("", -kColumn, kTilesY), "Jumps", "jumps_mc"};
    ResultTile combo_{at("", 0, kTilesY), "Best combo", "combo_txt"};
    ResultTile earned_{at("", kColumn, kTilesY), guest_ ? "XP missed" : "XP earned", "addxp_txt"};
    XpCard xp_{at("", 0, 15)};
    CoinAward plus_coins{at("plus_coins", 0, kCoinsY)};
    Text hint_txt{at("hint_txt", 0, kCoinsY), theme::kBody.colored(theme::kMuted), "", {.width = 276}};
    ClipButton retry_btn{at("retry_btn", 0, 103), keyboard_ ? "Run again (Space)" : "Run again", {.size = {276, 44}}};
    ui::Button post_btn{at("post_btn", -kColumn, kSmallButtonsY), "Post score", {kSmallButton, theme::kPaper}};
    ClipButton challenge_btn{at("challenge_btn", 0, kSmallButtonsY), "Challenge", {kSmallButton, theme::kPaper}};
    ui::Button back_btn{at("back_btn", kColumn, kSmallButtonsY), "Menu", {kSmallButton, theme::kPaper}};
    ui::PostOverlay post_overlay{at("post_overlay", post_btn.position()), kSmallButton};
    RecordStamp newhighscore_mc{at("newhighscore_mc", -118, -116), "New highscore!", -14};
    RecordStamp newcombo_mc{at("newcombo_mc", 118, -116), "New combo record!", 10};
    _2ndchance_disp_941 scdisp{at("scdisp", 224, 46), guest_, ways_.useChip};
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
    ui::Cover veil_{at("veil")};
};

}  // namespace pomvale::run
