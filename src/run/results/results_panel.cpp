#include "run/results/results_panel.h"

#include <fmt/core.h>

#include "platform/audio/mixer.h"
#include "platform/core/numbers.h"
#include "platform/display/stage.h"
#include "run/results/chips.h"
#include "run/sim/solo/run.h"
#include "shell/game_root.h"

namespace pomvale::run {
namespace {

constexpr int kScoreFrame = 10;
constexpr int kJumpsFrame = 20;
constexpr int kXpFrame = 30;
constexpr int kPayoutFrame = 41;
constexpr int kPostFrame = 49;
constexpr int kChallengeFrame = 58;
constexpr int kButtonsFrame = 64;

constexpr Size kSmallButton{86, 30};
constexpr double kSmallButtonsY = 136;

}  // namespace

score_disp_925::score_disp_925(Place place, shell::GameRoot& root, const sim::Run& run, WaysOn ways)
    : Clip(std::move(place), kButtonsFrame),
      root_(root),
      run_(run),
      ways_(std::move(ways)),
      card_(at("card"), {.title = "Your score", .size = {300, 330}, .color = theme::kDanger, .closeName = ""}),
      score_mc(at("score_mc", 0, -88), theme::kBanner.colored(theme::kAction), numberText(run.score)),
      jumps_mc(at("jumps_mc", 0, -42), "Jumps", "txt"),
      xp_mc(at("xp_mc", 0, -17)),
      xptonextlvl_txt(at("xptonextlvl_txt", 0, 6), theme::kBody),
      plus_coins(at("plus_coins", 0, 38)),
      guest_txt(at("guest_txt", 0, 42), theme::kBody.colored(theme::kDanger)),
      retry_btn(at("retry_btn", 0, 88), "Run again", {.size = {272, 46}}),
      post_btn(at("post_btn", -93, kSmallButtonsY), "Post score", {kSmallButton, theme::kPaper}),
      challenge_btn(at("challenge_btn", 0, kSmallButtonsY), "Challenge", {kSmallButton, theme::kPaper}),
      back_btn(at("back_btn", 93, kSmallButtonsY), "Menu", {kSmallButton, theme::kPaper}),
      post_overlay(at("post_overlay", -93, kSmallButtonsY), kSmallButton),
      newhighscore_mc(at("newhighscore_mc", -132, -92), "New highscore!", -14),
      newcombo_mc(at("newcombo_mc", -142, -22), "New combo record!", 8),
      scdisp(at("scdisp", 224, 0), ways_.useChip) {
    score_mc.visible = post_btn.visible = challenge_btn.visible = false;
    for (ui::Button* button : {&retry_btn, &post_btn, &challenge_btn, &back_btn}) button->setEnabled(false);
    jumps_mc.value.setNumber(run.jumps);

    atFrame(kScoreFrame, [this] { springIn(score_mc); });
    atFrame(kJumpsFrame, [this] { springIn(jumps_mc); });
    if (const auto& stats = root.account.stats) {
        xp_mc.value.setNumber(stats->xp);
        atFrame(kXpFrame, [this] { springIn(xp_mc); });
        atFrame(kPayoutFrame, [this] { pay(); });
        atFrame(kPostFrame, [this] { springIn(post_btn); });
        atFrame(kChallengeFrame, [this] { springIn(challenge_btn); });
    } else {
        atFrame(kPayoutFrame, [this] { xptonextlvl_txt.setText(" Login to earn XP"); });
        back_btn.x = 0;
    }
    atFrame(kButtonsFrame, [this] { armButtons(); });
    play();
}

void score_disp_925::pay() {
    paid_ = payOut(root_, run_);
    if (paid_.newHighscore) newhighscore_mc.stamp();
    if (paid_.newCombo) newcombo_mc.stamp();
    if (paid_.newHighscore || paid_.newCombo) root_.sounds.play("new_record"_sound);
    xp_mc.countUp(paid_.olxp, paid_.olxp + paid_.addxp, root_.sounds);
    if (const int level = root_.account.stats->level; level >= 1 && level < shell::kMaxLevel) {
        xptonextlvl_txt.setText(fmt::format("/{} XP to the next Level!", shell::levelsteps[level - 1]));
    }
}

void score_disp_925::armButtons() {
    stop();
    back_btn.setEnabled(true);
    back_btn.onClick(ways_.back);
    post_btn.setEnabled(true);
    post_btn.onClick([this] { post(); });
    if (ways_.retry) {
        retry_btn.setEnabled(true);
        retry_btn.onClick(ways_.retry);
        stage().keyDown.connect(*this, [this](const KeyEvent& event) {
            if (event.key == Key::Space && !event.repeat && !event.typing) ways_.retry();
        });
    } else {
        guest_txt.setText("Guests get three runs in a row.");
    }

    if (ways_.useChip) scdisp.updateDisp(get2ndChanceNum(root_.account));
    if (root_.account.isGuest()) return;
    if (paid_.addcoins > 0) {
        plus_coins.show(paid_.addcoins);
        root_.sounds.play("ach"_sound);
        root_.wallet.addCoins(paid_.addcoins, "SPR");
    }
    root_.progress.checkForPro();
}

void score_disp_925::post() {
    root_.publisher.publishScore(run_.score, post_overlay.awaitAnswer());
}

fail_mc::fail_mc(Place place) : Node(std::move(place)), veil_(at("veil")) {
    visible = false;
}

void fail_mc::show(shell::GameRoot& root, const sim::Run& run, WaysOn ways) {
    rewind();
    visible = true;
    veil_.alpha = 0;
    veil_.tween({{veil_.alpha, 1}}, 600ms);
    auto& disp = add<score_disp_925>("disp", {0, -kStageHeight}, root, run, std::move(ways));
    disp.tween({{disp.y, 0}}, 400ms, {.ease = easeOutBack});
    root.sounds.play("wosh_sound"_sound);
}

void fail_mc::rewind() {
    removeAdded();
    visible = false;
}

}  // namespace pomvale::run
