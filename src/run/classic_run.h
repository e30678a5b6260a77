#pragma once

#include "platform/audio/mixer.h"
#include "run/results/results_panel.h"
#include "run/run_screen.h"
#include "shell/account/run_tickets.h"

namespace pomvale::run {

/// The run through the endless world: with music, paid in XP and coins, and tried again until the player has had
/// enough.
class ClassicRun : public RunScreen {
public:
    ClassicRun(Place place, shell::GameRoot& root);

    /// The server's seed of this run, without which it pays nothing.
    const std::optional<shell::RunTickets::Ticket>& ticket() const { return ticket_; }

protected:
    /// A mode that is a classic run with rules of its own, such as a challenge, brings its own set-up.
    ClassicRun(Place place, shell::GameRoot& root, sim::RunSetup setup);

private:
    ClassicRun(Place place, shell::GameRoot& root, sim::RunSetup setup,
               std::optional<shell::RunTickets::Ticket> ticket);

    /// The proof of what has been played so far, for the server to pay by.
    void sendProof();
    void showstats() override;
    void book(const sim::Event& event);

    void retry();
    void use2ndChanceChip();
    /// A guest gets three runs a visit.
    bool terminateOfflinePlay() const;

    void playMusic(Playback playback);
    void do_rank_update();

    const std::optional<shell::RunTickets::Ticket> ticket_;
    fail_mc youfail_mc{at("youfail_mc", kStageCentre)};
};

/// Opens the door from the menu to the classic run.
struct SoloRun {
    explicit SoloRun(shell::GameRoot& root);
};

}  // namespace pomvale::run
