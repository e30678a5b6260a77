#pragma once

#include <optional>

#include "platform/core/signal.h"
#include "shell/account/alert.h"
#include "shell/account/stats.h"

namespace pomvale::net {
class ObjectStore;
}

namespace pomvale::shell {

/// Who is playing, and their stored object. Change `stats` in place, and `save` when the change must be kept at
/// once; any other change rides on the next save. Without `stats` the game runs as a guest, and everything here
/// leaves the store alone.
class AccountRecord {
public:
    AccountRecord(Scheduler& scheduler, net::ObjectStore& store, Alert alert);

    bool isGuest() const { return !stats; }
    /// Sends the whole object. A failure is silent: the next save sends everything again.
    void save();
    /// The device's clock in whole Unix seconds.
    double getUnixTimestamp() const;

    /// Takes the object that the login loaded, and brings it up to today.
    void accountLoaded(const Json& stored);
    /// Stores a new best run.
    void newHighscore(double score, double jumps);
    /// Marks the account as a cheat's and shows the banned screen.
    void banPlayer(const std::string& reason = "");

    std::optional<Stats> stats;
    /// The player's name and user id.
    std::string fbname, fbuid;
    /// This login made the account.
    bool first_join = false;
    /// The player has yet to choose a colour.
    bool firstjoin = false;
    /// Counts on from the stored `progress_stats`.
    LifetimeTotals totals;

    /// A new best score was stored, and is to be published.
    Signal<double> highscoreSet;
    Signal<> banned;
    /// A window that may have changed the outfit or the figures has closed: time to redraw what shows them.
    Signal<> changed;

private:
    void initStats();

    Scope scope_;
    net::ObjectStore& store_;
    Alert alert_;
};

}  // namespace pomvale::shell
