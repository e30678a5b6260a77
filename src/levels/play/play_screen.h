#pragma once

#include "levels/play/level_over_panel.h"
#include "levels/published_level.h"
#include "platform/io/encoding.h"
#include "rules/sim/solo/level_text.h"
#include "run/run_screen.h"
#include "shell/account/run_tickets.h"

namespace pomvale::levels {

class levelbrowser;

/// A published level, run until the player has had enough. Every run and the one vote go to the web service; the runs
/// of a player go with the ticket that seeded them and their proof, retries and all, for the server counts only what
/// it has replayed.
class PlayScreen : public run::RunScreen {
public:
    /// `browser` is the hidden window from which the level was started.
    PlayScreen(Place place, shell::GameRoot& root, PublishedLevel level, const sim::LevelText& text,
               Ref<levelbrowser> browser);

private:
    PlayScreen(Place place, shell::GameRoot& root, PublishedLevel level, const sim::LevelText& text,
               Ref<levelbrowser> browser, std::optional<shell::RunTickets::Ticket> ticket);

    void winLevel() override { levelOver(true); }
    void showstats() override { levelOver(false); }
    void levelOver(bool won);
    void levelover_keydown(const KeyEvent& event);
    void voteLevel(bool liked);
    void retryLevel();
    void reopenBrowser();
    void leaveLevel();

    const std::optional<shell::RunTickets::Ticket> ticket_;
    PublishedLevel levelinfo;
    Ref<levelbrowser> browser_;

    levelover_disp_969 levelover_disp{at("levelover_disp"), levelinfo.name, [this](bool liked) { voteLevel(liked); }};
};

}  // namespace pomvale::levels
