#pragma once

#include "platform/audio/mixer.h"
#include "run/results/results_panel.h"
#include "run/run_screen.h"

namespace pomvale::run {

/// The run through the endless world: with music, paid in XP and coins, and tried again until the player has had
/// enough.
class ClassicRun : public RunScreen {
public:
    ClassicRun(Place place, shell::GameRoot& root);

protected:
    /// A mode that is a classic run with rules of its own, such as a challenge, brings its own set-up.
    ClassicRun(Place place, shell::GameRoot& root, sim::RunSetup setup);

private:
    void showstats() override;
    void book(const sim::Event& event);

    void retry();
    void use2ndChanceChip();
    /// A guest gets three runs a visit.
    bool terminateOfflinePlay() const;

    void playMusic(Playback playback);
    void do_rank_update();

    fail_mc youfail_mc{at("youfail_mc", kStageCentre)};
};

/// Opens the door from the menu to the classic run.
struct SoloRun {
    explicit SoloRun(shell::GameRoot& root);
};

}  // namespace pomvale::run
