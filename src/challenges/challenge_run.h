#pragma once

#include "challenges/challenge_bar.h"
#include "challenges/coin_challenge.h"
#include "challenges/result_badge.h"
#include "run/classic_run.h"
#include "ui/panel.h"

namespace pomvale::challenges {

class Challenges;

/// The target of a box-jump challenge beside the run's best combo so far.
class BoxJumpDisplay : public ui::Panel {
public:
    explicit BoxJumpDisplay(Place place);

    Picture icon{at("icon", -78, 0), "run/box"_art, {26, 26}};
    Text label_txt{
        at("label_txt", -10, -10), theme::kSmall.colored(theme::kWhite), "Box jumps to beat", {.width = 110}};
    Text score_txt{at("score_txt", -10, 9), theme::kLabel.colored(theme::kCoin), "", {.width = 110}};
    Text myscore_txt{at("myscore_txt", 70, 0), theme::kTitle, "0", {.width = 50}};
};

/// A classic run that first plays an accepted coin challenge: its first run goes without power-ups, and beating the
/// target before the runner dies wins the stake, dying first loses it. What follows is an ordinary run.
class ChallengeRun : public run::ClassicRun {
public:
    ChallengeRun(Place place, shell::GameRoot& root, Challenges& challenges, CoinChallenge challenge);

private:
    void initChallengeRound();
    void updateChallengeStatus();
    void winChallenge();
    void loseChallenge();
    /// The one end of both: the badge, the sound, the inbox's record and the stake.
    void endChallenge(bool won);
    /// Takes the bar or the box-jump display off the run.
    void hideDisplays();

    Challenges& challenges_;
    const CoinChallenge cch_data;
    bool currentround_is_challenge_ = false;

public:
    ChallengeBar challenge_bar{at("challenge_bar", 300, 78)};
    BoxJumpDisplay boxjumpchal_disp{at("boxjumpchal_disp", 300, 80)};
    /// Whom the run is against, and what it is for.
    Text stake_txt{at("stake_txt", 300, 101), theme::kSmallLabel, "", {.width = 300}};
    ResultBadge winfail{at("winfail", 300, 170), "Challenge won!"};
};

}  // namespace pomvale::challenges
