#pragma once

#include <deque>
#include <optional>
#include <string_view>

#include "platform/core/signal.h"
#include "shell/progress/achievement_data.h"
#include "shell/progress/levels.h"

namespace pomvale::shell {

class Player;

/// The player's XP, level, prestige and awards. Awards are granted one at a time, each when the popup of the one
/// before has left. For a guest nothing happens. The popups hang on the signals.
class Progress {
public:
    /// How long an award's popup takes to leave.
    static constexpr Millis kAwardLeaves = 700ms;

    Progress(Scheduler& scheduler, Player& player);

    /// Multiplies by `xpscale`, raises the level by up to four steps and saves.
    void addXP(double amount);
    /// Turns all XP into coins and a prestige, and returns the coins. Nothing changes when they cannot be sent.
    std::optional<double> sellXP();

    void addAchievement(std::string_view id);
    bool gotAchievement(std::string_view id) const;
    /// How far the player has come towards an award that counts something, in percent. It may pass 100.
    std::optional<double> percentOf(std::string_view id) const;

    /// Stores `account.totals` (for the next save) and grants the awards for totals and prestige.
    void flushProgressStats();
    void checkRareAch();
    void checkForShopLooter();
    void checkForPro();
    void checkForDonator();

    double xpscale = 1;
    /// A run or a match is on, and its results will pay the XP of awards: see `extraXpEarned`.
    bool ingame = false;
    /// The page parameters `donations` and `girl`.
    double donations = 0;
    bool girl = false;

    /// While `ingame`, the XP of an award goes here in place of `addXP`, already scaled. Add it to `xtra_xp`.
    Signal<double> extraXpEarned;
    /// After every change of XP, level or prestige.
    Signal<> changed;
    Signal<int> levelReached;
    /// The award's popup is to come in, and to leave again.
    Signal<const Achievement&> awardShown;
    Signal<> awardHidden;

private:
    void checkLevelUp(double total);
    void levelUp(int level);
    void grant(const Achievement& award);
    void workAQueue();
    void opengraph_achievement(std::string_view id);

    Scope scope_;
    Player& player_;
    std::deque<const Achievement*> a_queue_;
    bool addingA_ = false;
};

}  // namespace pomvale::shell
