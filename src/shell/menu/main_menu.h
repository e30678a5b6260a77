#pragma once

#include "figure/menu_figure.h"
#include "shell/common/logo.h"
#include "shell/menu/challenge_notice.h"
#include "shell/menu/first_join_window.h"
#include "shell/menu/guest_prompt.h"
#include "shell/menu/menu_buttons.h"
#include "shell/menu/mode_chooser.h"

namespace pomvale::shell {

class stats_mc;

/// Frame 2: where the login ends and every other screen returns to. It shows the player and their stats card, and
/// opens the features through the root's doors. A feature reaches it by `root.screen<MainMenu>()`.
class MainMenu : public MenuButtons {
public:
    MainMenu(Place place, GameRoot& root);

    void enter() override;
    std::vector<Rect> keptClear() const override;

    /// Fills the stats card, if there is one. A card that has not shown yet waits a while when `delayed`.
    void refreshStats(bool delayed = true);
    /// For the room list and a private room's join: takes the stats card away and dims the way to other windows.
    void prepareToLeave();
    /// The room list was closed without joining.
    void cancelLeave();
    /// A return to the menu, also after a private room could not be joined.
    void cameBack();
    /// Slides in the notice of waiting coin challenges and counts them on their button, if there are any.
    void showCNotif();
    /// Counts the waiting coin challenges on their button; none hides the count.
    void showChallengeCount(int count);

    Logo logo{at("logo", 156, 44)};
    figure::player_chocolate_side_LOL_50 frontplayer;
    /// The busy marks of the two buttons that have to join a room first.
    ui::Spinner mypet_loadgr{at("mypet_loadgr", mypet_btn.position())};
    ui::Spinner rareslots_loadgr{at("rareslots_loadgr", rareslots_btn.position())};

private:
    void loggedIn();
    void notLoggedIn();
    void completeFirstJoin(const std::string& skin);
    void dressPlayer();
    void showStatsCard(bool delayed);

    void wireForEverybody();
    void setClickEvents();
    void removeAllListeners();
    void mp_click();
    void q_dwn();

    ChallengeBadge c_notif{at("c_notif", c_btn.position() + Point{15, -15})};
    ChallengeNotice c_mc{at("c_mc")};
    GuestPrompt plslogin;
    sp_select_477 sp_select;
    firstjoin_mc_484 firstjoin_mc;
    Ref<stats_mc> stats;
    /// The quality that `q_btn` last chose.
    Quality cq = Quality::HIGH;
};

}  // namespace pomvale::shell
