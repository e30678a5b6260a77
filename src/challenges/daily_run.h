#pragma once

#include "challenges/challenge_bar.h"
#include "challenges/daily_challenge.h"
#include "challenges/result_badge.h"
#include "figure/item_picture.h"
#include "rules/sim/solo/goals.h"
#include "run/classic_run.h"
#include "ui/panel.h"

namespace pomvale::challenges {

/// What a won daily challenge paid. Frame 1 while it is asked for, frame 2 once it is given.
class RewardPanel : public ui::Panel {
public:
    RewardPanel(Place place, const DailyChallenge& record);

    void given();
    int currentFrame() const override { return frame_; }

private:
    int frame_ = 1;

public:
    Text title_txt{at("title_txt", 0, -62), theme::kHeading, "Claiming your reward..."};
    ui::Spinner loader{at("loader", 0, 6), 16};
    figure::outfit_disp reward_disp{at("reward_disp", 0, 2), 76};
    Text reward_name_txt{at("reward_name_txt", 0, 60), theme::kBody, "", {.width = 220}};
};

/// A classic run with the goal of one of the day's challenges, without the bought power-ups, the pause or the skip
/// boost. Reaching the goal wins the challenge once and claims its reward; then the run goes on as an ordinary one.
class DailyRun : public run::ClassicRun {
public:
    DailyRun(Place place, shell::GameRoot& root, DailyChallenge record);

    /// The challenge being played; none once a win has been paid.
    const std::optional<DailyChallenge>& active_chaldata() const { return active_chaldata_; }

private:
    void updateChal();
    void winChal();
    void rewardChal();
    void chalRewardState(bool given);
    void exitChal();
    void showChal(bool shown);

    std::optional<DailyChallenge> active_chaldata_;
    bool chalWon = false;
    sim::DailyWatch watch_;
    /// Holds the wait for the reward, which the end of the challenge cuts off.
    Scope rewardWait_{scheduler()};

public:
    ChallengeBar challenge_bar{at("challenge_bar", 300, 78)};
    Picture cchal{at("cchal", 128, 78), {}, {34, 34}};
    Text cchal_status_txt{at("cchal_status_txt", 300, 104), theme::kLabel};
    ResultBadge chalwin{at("chalwin", 300, 150), "Challenge done!", true};
    Ref<RewardPanel> reward_panel;
};

}  // namespace pomvale::challenges
