#pragma once

#include <map>

#include "platform/display/node.h"

namespace pomvale::shell {

class GameRoot;
class top10_w;

/// The ways to the other players: the top 10, the friends page, a player's info window and friend requests.
class Social {
public:
    struct FriendScore {
        std::string n;
        double h = 0;
    };

    explicit Social(GameRoot& root);

    void openTop10();
    /// Opens the friends page, once the core room has said who the friends are.
    void friends_down();
    void openSnapScreen();
    /// Asks the core room about a player. Its answer opens the info window.
    void getpinfo(const std::string& name);
    /// Offers to accept or reject the friendship of the player of that name.
    void showFriendRequest(const std::string& userid);

    /// The place that a score would take among `friendsHighscores`; 0 while there are none.
    int getLocalRankByScore(double score) const;

    /// Deletes a cheat's record and suspends the account. The server lets only an admin do either.
    void banForHackedScore(const std::string& key);

    /// For the run's rank display, highest first. No service supplies them at present.
    std::vector<FriendScore> friendsHighscores;
    /// The top 10 offers to delete its rows.
    bool is_admin = false;

private:
    void scoreHackDeleted(std::string_view key);

    GameRoot& root_;
    Scope scope_;
    Ref<top10_w> top10_window;
    /// By the name of who asks, so that asking again piles up nothing.
    std::map<std::string, Ref<Node>> requestPanels_;
    bool scoreBanning = false;
    Timer afterbanrefresh;
};

/// The social network's user id in a record key, if it holds one.
std::optional<std::string_view> networkIdOf(std::string_view key);

}  // namespace pomvale::shell
