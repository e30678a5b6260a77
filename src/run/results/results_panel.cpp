/*
 * Runs the results panel as a timeline of frames: the figures come in one by one, the run is paid,
 * and then the buttons appear and go live. Guests take a shorter path, in which earned XP is shown
 * but nothing is paid. pay leaves its outcome in paid_, which payCoins reads at the last frame, so
 * the payout frame must stay ahead of the buttons frame. fail_mc owns the veil and drops a new
 * panel in for each finished run.
 */
#include "run/results/results_panel.h"

#include <fmt/core.h>

#include "platform/audio/mixer.h"
#include "platform/display/stage.h"
#include "protocol/rooms/core.h"
#include "rules/numbers.h"
#include "rules/sim/solo/loop.h"
#include "rules/sim/solo/run.h"
#include "run/results/chips.h"
#include "shell/game_root.h"

namespace pomvale::run {
namespace {

constexpr int kScoreFrame = 10;
constexpr int kJumpsFrame = 18;
constexpr int kComboFrame = 24;
constexpr int kXpFrame = 30;
constexpr int kPayoutFrame = 41;
constexpr int kButtonsFrame = 64;
/// The buttons come in one after another just before they become live, and are in place when they do.
constexpr int kButtonsInFrame = kButtonsFrame - 10;
constexpr Millis kButtonStagger = 40ms;
/// The panel rests just clear of an award that slides in above it.
constexpr double kRestingY = 4;

/// How the score compares with the highscore that stood before it.
std::string verdictOn(double score, double best) {
    if (best <= 0) return "Your first score. Now beat it!";
    if (score > best) return fmt::format("{} further than ever before!", numberText(score - best));
    // Matching the best does not beat it, hence the 1: a score of 480 against 500 asks for 21
    // more.
    return fmt::format("Best: {} - run {} further to beat it", numberText(best), numberText(best - score + 1));
}

}  // namespace

score_disp_925::score_disp_925(Place place, shell::GameRoot& root, const sim::Run& run, WaysOn ways)
    : Clip(std::move(place), kButtonsFrame),
      root_(root),
      run_(run),
      ways_(std::move(ways)),
      guest_(root.account.isGuest()),
      keyboard_(root.settings.variant == "PC") {
    score_mc.setText(numberText(run.score));
    // The buttons stay out of sight until they work: a dimmed row would read as a broken panel.
    score_mc.visible = false;
    for (ui::Button* button : std::initializer_list<ui::Button*>{&retry_btn, &post_btn, &challenge_btn, &back_btn}) {
        button->visible = false;
    }
    // Without a way to challenge, the button still takes its place in the row, but disabled.
    challenge_btn.setEnabled(static_cast<bool>(ways_.challenge));

    atFrame(kScoreFrame, [this] { springIn(score_mc); });
    atFrame(kJumpsFrame, [this] { jumps_.countTo(run_.jumps); });
    atFrame(kComboFrame, [this] { combo_.countTo(run_.feats.boxjump_highscore); });
    if (guest_) {
        atFrame(kPayoutFrame, [this] {
            earned_.countTo(sim::earnedXp(run_));
            xp_.askToLogIn();
        });
        back_btn.x = 0;
    } else {
        // Shows the XP as it stands before pay adds to it at frame 41, so that the gain can be
        // seen.
        atFrame(kXpFrame, [this] { xp_.show(root_.account.stats.value()); });
        atFrame(kPayoutFrame, [this] { pay(); });
    }
    atFrame(kButtonsInFrame, [this] { bringInButtons(); });
    atFrame(kButtonsFrame, [this] { armButtons(); });
    play();
}

void score_disp_925::pay() {
    const shell::Stats& stats = root_.account.stats.value();
    // The verdict must be read before payOut, which may store this score as the new highscore.
    best_txt.setText(verdictOn(run_.score, stats.run.highscore));
    springIn(best_txt);

    if (ways_.prove) ways_.prove();
    paid_ = payOut(root_, run_);
    if (paid_.newHighscore) newhighscore_mc.stamp();
    if (paid_.newCombo) newcombo_mc.stamp();
    if (paid_.newHighscore || paid_.newCombo) root_.sounds.play("new_record"_sound);
    earned_.countTo(paid_.addxp, "+");
    // stats refers to the live record, which payOut has changed by now, so the XP from before
    // comes from paid_.olxp.
    xp_.showPaid(stats, paid_.olxp, paid_.addxp, root_.sounds);
}

void score_disp_925::bringInButtons() {
    std::vector<ui::Button*> shown{&retry_btn};
    if (!root_.account.isGuest()) shown.insert(shown.end(), {&post_btn, &challenge_btn});
    shown.push_back(&back_btn);
    // Each button starts 40 ms after the one before: for a player the back button waits 120 ms,
    // for a guest 40 ms.
    for (std::size_t i = 0; i < shown.size(); ++i) springIn(*shown[i], kButtonStagger * static_cast<int>(i));
}

void score_disp_925::armButtons() {
    stop();
    back_btn.onClick(ways_.back);
    post_btn.onClick([this] { root_.publisher.publishScore(run_.score, post_overlay.awaitAnswer()); });
    if (ways_.retry) {
        retry_btn.onRelease(ways_.retry);
        spaceRetries_ = stage().keyDown.connect(*this, [this](const KeyEvent& event) {
            // A Space that is still held down, or one typed into a text field, does not start a
            // new run.
            if (event.key == Key::Space && !event.repeat && !event.typing) ways_.retry();
        });
    } else {
        retry_btn.setEnabled(false);
        hint_txt.setColor(theme::kDanger);
        hint_txt.setText("Guests get three runs in a row.");
    }

    if (ways_.useChip) scdisp.updateDisp(get2ndChanceNum(root_.account));
    // A guest has had no payOut, so neither coins nor the check for pro apply.
    if (root_.account.isGuest()) return;
    if (ways_.challenge) challenge_btn.onRelease([this] { challenge_click(); });
    payCoins();
    root_.progress.checkForPro();
}

void score_disp_925::payCoins() {
    if (paid_.addcoins == 0) return hint_txt.setText(fmt::format("Run {} to earn a coin!", kScorePerCoin));
    // Taken before the request, so that the difference gives the coins that really came in. If the
    // wallet goes from 120 to 123, 3 are shown, even when addcoins was 5.
    const int before = root_.wallet.coins();
    // When the wallet turns the request down, no listener is set and the hint stays as it is.
    if (!root_.wallet.addCoins(paid_.addcoins, "SPR")) return;
    // What shows is what the server paid: the replay of the run's proof, at most what the game counted.
    coinsPaid_ = root_.core.on(*this, protocol::core::kCoinsAdded, [this, before](bool added) {
        // Cancelled at the first answer, so that coins added later for another reason do not show
        // as this run's pay.
        coinsPaid_.cancel();
        const int paid = root_.wallet.coins() - before;
        if (!added || paid <= 0) return hint_txt.setText("No coins: this run could not be checked.");
        plus_coins.show(paid);
        root_.sounds.play("ach"_sound);
    });
}

void score_disp_925::challenge_click() {
    // From here on Space no longer retries, so pressing it during the challenge can't start a run.
    spaceRetries_.cancel();
    ways_.challenge();
}

fail_mc::fail_mc(Place place) : Node(std::move(place)) {
    visible = false;
}

void fail_mc::show(shell::GameRoot& root, const sim::Run& run, WaysOn ways) {
    // Clears the panel of an earlier run first, so that two never lie on top of each other.
    rewind();
    visible = true;
    veil_.alpha = 0;
    veil_.tween({{veil_.alpha, 1}}, 600ms);
    // Building the panel also starts its timeline, so its frames already count while it drops in
    // from a stage's height above.
    auto& disp = add<score_disp_925>("disp", {0, -kStageHeight}, root, run, std::move(ways));
    disp.tween({{disp.y, kRestingY}}, 400ms, {.ease = easeOutBack});
    root.sounds.play("wosh_sound"_sound);
}

void fail_mc::rewind() {
    removeAdded();
    visible = false;
}

}  // namespace pomvale::run
