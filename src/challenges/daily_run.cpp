/*
 * Plays a classic run under a daily challenge's goal, with its displays following the run frame by
 * frame until the watch reports the goal reached. A win then passes through winChal, rewardChal
 * and chalRewardState to exitChal, which is also where a claim that can't be made, is refused or
 * goes unanswered ends up. A filled active_chaldata_ marks the challenge as live; once exitChal
 * empties it, the frame updates stop and the run goes on without a goal. rewardWait_ holds the
 * timers and the answer of the claim, so restarting it drops what is still pending.
 */
#include "challenges/daily_run.h"

#include <fmt/core.h>

#include "rules/sim/solo/life_cycle.h"
#include "run/run_setup.h"
#include "shell/game_root.h"

namespace pomvale::challenges {
namespace {

constexpr Millis kRewardDelay = 1000ms;
/// With no word about the reward by then, the challenge ends all the same.
constexpr Millis kRewardPatience = 10s;
// Counted from the moment the reward is given, not from the claim.
constexpr Millis kRewardShown = 1200ms;

// Starts from the endless setup and empties what it brought in as owned. Only "coincollect"
// changes the rules of the run itself; another type, even an unknown one, runs as Plain.
sim::RunSetup dailySetup(shell::GameRoot& root, const DailyChallenge& record) {
    sim::RunSetup setup = run::endlessSetup(root);
    setup.owned = {};
    setup.startArmed = false;
    setup.daily = record.type == "coincollect" ? sim::Daily::CollectEveryCoin : sim::Daily::Plain;
    return setup;
}

}  // namespace

// The item and its name are filled in at once but kept hidden, so given() only has to reveal them.
RewardPanel::RewardPanel(Place place, const DailyChallenge& record) : Panel(std::move(place), {240, 170}) {
    reward_disp.setItem(record.reward);
    reward_name_txt.setText(record.reward_name);
    reward_disp.visible = reward_name_txt.visible = false;
}

void RewardPanel::given() {
    frame_ = 2;
    title_txt.setText("Your reward!");
    loader.visible = false;
    reward_disp.visible = reward_name_txt.visible = true;
    // The small scale has to be set before the tween, which springs from the current value up to
    // 1.
    reward_disp.setScale(0.4);
    reward_disp.tween({{reward_disp.scaleX, 1}, {reward_disp.scaleY, 1}}, 500ms, {.ease = easeOutBack});
}

// The order of initialisation matters: the base reads `record` before it is moved into
// active_chaldata_, and watch_ takes its goal from there because it is declared later.
DailyRun::DailyRun(Place place, shell::GameRoot& root, DailyChallenge record)
    : ClassicRun(std::move(place), root, dailySetup(root, record)),
      active_chaldata_(std::move(record)),
      watch_{.goal = sim::dailyGoalOf(active_chaldata_->type)} {
    const std::string& type = active_chaldata_->type;
    // Puts the challenge's type into the start of the proof, whose text rewardChal sends along
    // with the claim.
    sim::ProofStart start = body.proof().start;
    start.daily = type;
    body.setProofStart(std::move(start));
    challenge_bar.visible = cchal.visible = true;
    challenge_bar.setProgress(1);
    cchal.art = Art::find("challenges/" + type);
    if (type == "nkick") challenge_bar.fin.gotoAndStop(2);
    if (type == "football") challenge_bar.runner.gotoAndStop(2);

    body.happened.connect(*this, [this](const sim::Event& event) {
        // Only a respawn clears the wall's mark; a revival leaves it as it was.
        if (std::holds_alternative<sim::event::Respawned>(event)) watch_.chal_deathwall_spawned = false;
        // The goal's displays stand where the results panel has its title; they step aside while it shows.
        if (std::holds_alternative<sim::event::ResultsDue>(event)) showChal(false);
        // After exitChal the record is gone, so a later respawn or revival keeps the displays
        // hidden.
        if (std::holds_alternative<sim::event::Respawned>(event) || std::holds_alternative<sim::event::Revived>(event))
            showChal(active_chaldata_.has_value());
    });
    // The score reads 0 during a pause, as after the win.
    eachFrame([this] {
        // chalWon covers the time between the win and exitChal, when the record is still needed
        // for the reward but must not be checked again.
        if (active_chaldata_ && !chalWon && !body.run().game_paused) updateChal();
    });
}

// Brings the displays up to date, then asks the watch whether the goal is met. The cases that
// return instead of breaking skip that check: football while the ball is not visible, and an
// unknown goal, which therefore can't be won here.
void DailyRun::updateChal() {
    const sim::Run& run = body.run();
    switch (watch_.goal) {
        case sim::DailyGoal::Score: challenge_bar.setProgress(barFrame(run.score, sim::kDailyGoalScore)); break;
        case sim::DailyGoal::Kicks: {
            // The bar follows the score here too; the kicks are counted in the text below it.
            challenge_bar.setProgress(barFrame(run.score, sim::kDailyGoalScore));
            const int kicked = run.feats.boxes_kicked;
            cchal_status_txt.setText(kicked == 1 ? "1 Box kicked" : fmt::format("{} Boxes kicked", kicked));
            // `run` is a const view, so raising the wall has to go through apply.
            if (watch_.wallDue(run)) body.apply([this](sim::Run& changed) { watch_.raiseWall(changed); });
            break;
        }
        case sim::DailyGoal::Football:
            if (!run.football.visible) return;
            challenge_bar.setProgress(barFrame(watch_.reached(run), watch_.target()));
            break;
        case sim::DailyGoal::Unknown: return;
    }
    if (watch_.done(body.run())) winChal();
}

void DailyRun::winChal() {
    // The exchange lets only the first call through, so the reward is claimed once.
    if (std::exchange(chalWon, true)) return;
    chalwin.show(1, active_chaldata_->reward_name.empty() ? "" : "Reward: " + active_chaldata_->reward_name);
    root.particles.addParticleFlash(chalwin.x, chalwin.y);
    root.sounds.play("win_sound"_sound);
    if (!body.run().game_paused) body.act(sim::Act::Pause);
    after(kRewardDelay, [this] { rewardChal(); });
}

void DailyRun::rewardChal() {
    const auto& claim = root.features.items.receiveChallengeReward;
    // A run without a ticket, a guest's, cannot be paid.
    if (!claim || active_chaldata_->id.empty() || !ticket()) return exitChal();
    reward_panel = add<RewardPanel>("reward_panel", {300, 278}, *active_chaldata_);
    // The wait begins before the claim is sent, so that an answer finds it running and can replace
    // it.
    rewardWait_.after(kRewardPatience, [this] { exitChal(); });
    // The guard ties the answer to rewardWait_: one that comes after exitChal has restarted the
    // scope is dropped.
    claim(active_chaldata_->id, {.ticket = ticket()->id, .proof = body.proof().text()},
          rewardWait_.guard([this](bool given) { chalRewardState(given); }));
}

void DailyRun::chalRewardState(bool given) {
    if (!given || !reward_panel) return exitChal();
    reward_panel->given();
    root.wallet.refresh();
    // Without this the first wait would still run: an answer after 9.5 s would show the reward for
    // 0.5 s instead of 1.2 s.
    rewardWait_.restart();
    rewardWait_.after(kRewardShown, [this] { exitChal(); });
}

// Several paths lead here, so a second call finds no record and does nothing.
void DailyRun::exitChal() {
    if (!active_chaldata_) return;
    rewardWait_.restart();
    reward_panel.remove();
    // Emptied before EndDaily, so that the event handlers already see no challenge if that act
    // raises an event.
    active_chaldata_.reset();
    body.act(sim::Act::EndDaily);
    chalwin.rewind();
    showChal(false);
    cchal_status_txt.setText("");
}

void DailyRun::showChal(bool shown) {
    cchal.visible = challenge_bar.visible = cchal_status_txt.visible = shown;
}

}  // namespace pomvale::challenges
