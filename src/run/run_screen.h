#pragma once

#include "run/engine.h"
#include "run/hud/countdown.h"
#include "run/hud/hud.h"
#include "run/hud/pause_screen.h"
#include "run/hud/touch_button.h"
#include "run/view/scenery.h"
#include "shell/screen.h"

namespace pomvale::run {

/// What every way of playing alone has on its screen: the engine, the HUD, the countdown, the pause and the touch
/// buttons, tied to the player's account. A mode (the classic run, the editor, level play) derives from it, adds its
/// own children, calls `startCountdown` when it is ready, and says how a run ends.
class RunScreen : public shell::Screen {
public:
    void leave() override;
    /// The run's score, which no popup may hide, with room for the digits to come.
    std::vector<Rect> keptClear() const override { return {hud_.score_txt.stageBounds().grown(kScoreRoom)}; }

    /// The engine, for a mode that follows the run from outside: another player who watches it.
    body_832& engine() { return body; }
    /// Whether another player may watch this run and drop a box into it.
    virtual bool trollable() const { return true; }
    /// Runs as the screen gives way to the next.
    Signal<> leaving;

protected:
    static constexpr double kScoreRoom = 16;

    /// `setup` comes from `run_setup.h`; the run draws its chance from `seed`.
    RunScreen(Place place, shell::GameRoot& root, sim::RunSetup setup, std::uint64_t seed);

    /// Holds the runner for "3, 2, 1", then lets it go.
    void startCountdown();

    /// The runner died a second ago.
    virtual void showstats() = 0;
    /// The runner has crossed the finish flag, and stands in the win pose.
    virtual void winLevel() {}

    Backdrop backdrop;
    body_832 body;
    Hud hud_;
    KeyLegend keys;
    start_mc_882 start_mc;
    PauseScreen paused_screen;
    TouchButton jump_btn;
    TouchButton slide_btn;

private:
    void onEvent(const sim::Event& event);
    void update();
};

}  // namespace pomvale::run
