/*
 * Plays an endless run as a wager against a rival's score or combo and settles it on whichever
 * comes first, the goal or a death. The constructor prepares the displays, then hooks the run's
 * events and each frame. Both hooks act only while currentround_is_challenge_ is set, and
 * endChallenge clears it, so the run can go on afterwards without touching the wager. Settling
 * reports the result to Challenges and moves the coins in the wallet.
 */
#include "challenges/challenge_run.h"

#include <fmt/core.h>

#include "challenges/challenges.h"
#include "rules/sim/solo/goals.h"
#include "run/run_setup.h"
#include "shell/game_root.h"

namespace pomvale::challenges {
namespace {

constexpr Millis kDisplayExit = 400ms;

/// The endless world without the bought power-ups or the friends' markers, which come back with the next run.
sim::RunSetup challengeSetup(shell::GameRoot& root) {
    sim::RunSetup setup = run::endlessSetup(root);
    setup.startArmed = false;
    setup.friendsHighscores.clear();
    return setup;
}

}  // namespace

BoxJumpDisplay::BoxJumpDisplay(Place place) : Panel(std::move(place), {200, 46}, theme::kNightPanel) {
    visible = false;
}

ChallengeRun::ChallengeRun(Place place, shell::GameRoot& root, Challenges& challenges, CoinChallenge challenge)
    : ClassicRun(std::move(place), root, challengeSetup(root)),
      challenges_(challenges),
      cch_data(std::move(challenge)) {
    initChallengeRound();
    // A death after the goal was reached finds the flag cleared, so a won round cannot turn into a
    // lost one.
    body.happened.connect(*this, [this](const sim::Event& event) {
        if (std::holds_alternative<sim::event::Died>(event) && currentround_is_challenge_) loseChallenge();
    });
    // The score reads 0 during a pause.
    eachFrame([this] {
        if (currentround_is_challenge_ && !body.run().game_paused) updateChallengeStatus();
    });
}

void ChallengeRun::initChallengeRound() {
    stage().focusGame();
    // Only one of the two displays is made visible; the other stays hidden, as its constructor
    // left it. hideDisplays picks by the same test, so the two must agree.
    if (cch_data.type == ChallengeType::Score) {
        challenge_bar.visible = true;
        challenge_bar.setProgress(1);
        challenge_bar.challenge_percent_txt.setText("0%");
    } else {
        boxjumpchal_disp.visible = true;
        boxjumpchal_disp.score_txt.setNumber(static_cast<double>(cch_data.score));
        stake_txt.y = boxjumpchal_disp.y + 36;
    }
    // The conditional yields a temporary string in both cases, a copy when the name is set, and
    // the const reference keeps it alive to the end of the function.
    const std::string& rival = cch_data.name.empty() ? std::string("your rival") : cch_data.name;
    stake_txt.setText(cch_data.type == ChallengeType::Score
                          ? fmt::format("Run past {}'s {} to win {} coins", rival, cch_data.score, cch_data.coins)
                          : fmt::format("Beat {}'s combo to win {} coins", rival, cch_data.coins));
    currentround_is_challenge_ = true;
}

void ChallengeRun::updateChallengeStatus() {
    const sim::Run& run = body.run();
    const auto target = static_cast<double>(cch_data.score);
    if (cch_data.type == ChallengeType::Score) {
        challenge_bar.setProgress(barFrame(run.score, target));
        challenge_bar.challenge_percent_txt.setText(fmt::format("{}%", percentOf(run.score, target)));
    } else {
        boxjumpchal_disp.myscore_txt.setNumber(run.feats.boxjump_highscore);
    }
    // Has to come after the displays are updated. A win clears the percentage text in
    // hideDisplays, and writing it later would bring it back.
    if (sim::beatsChallenge(run, cch_data.type, target)) winChallenge();
}

void ChallengeRun::hideDisplays() {
    // The two displays are of different types, so one arm is cast to Node& to give the conditional
    // a common type. The result refers to the member itself, not to a copy.
    Node& shown = cch_data.type == ChallengeType::Score ? static_cast<Node&>(challenge_bar) : boxjumpchal_disp;
    challenge_bar.challenge_percent_txt.setText("");
    stake_txt.setText("");
    // The display grows to double size and fades for 400 ms. The callback runs after this function
    // has returned, which is fine because the captured reference names a member and not a local.
    shown.tween({{shown.scaleX, 2}, {shown.scaleY, 2}, {shown.alpha, 0}}, kDisplayExit,
                {.done = [&shown] { shown.visible = false; }});
}

void ChallengeRun::winChallenge() {
    endChallenge(true);
}

void ChallengeRun::loseChallenge() {
    endChallenge(false);
}

void ChallengeRun::endChallenge(bool won) {
    // Cleared before anything else, so that no later frame or death settles the round a second
    // time.
    currentround_is_challenge_ = false;
    hideDisplays();
    // The stake carries no sign of its own. With 50 coins a win shows "+50 Coins" and adds 50 to
    // the wallet below; a loss shows "-50 Coins" and takes 50.
    winfail.show(won ? 1 : 2, fmt::format("{}{} Coins", won ? '+' : '-', cch_data.coins));
    root.sounds.play(won ? "win_sound"_sound : "fail_sound"_sound);
    // A run may have no ticket. The result is then still reported, with an empty optional in place
    // of the id.
    const std::optional<std::int64_t> ticketId = ticket() ? std::optional(ticket()->id) : std::nullopt;
    challenges_.updateChallenge(cch_data.id, won ? ChallengeState::Won : ChallengeState::Lost, ticketId,
                                body.proof().text());
    const auto coins = static_cast<double>(cch_data.coins);
    if (won) {
        root.wallet.addCoins(coins, "CH win");
    } else {
        root.wallet.takeCoins(coins, "CH lose");
    }
}

}  // namespace pomvale::challenges
