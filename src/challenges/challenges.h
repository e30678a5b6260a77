#pragma once

#include "challenges/coin_challenge.h"
#include "challenges/daily_challenge.h"
#include "platform/display/node.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::challenges {

class create_challenge_window;
class challenges_window;
class dailychallenges_window;

/// Coin challenges between two players and the daily challenges: it keeps the inbox, talks to the web service's
/// challenge pages, settles the challenges that the player sent, and opens the windows and the challenge runs.
class Challenges {
public:
    explicit Challenges(shell::GameRoot& root);
    ~Challenges();

    /// The challenges waiting in the inbox, oldest first.
    std::vector<CoinChallenge> challenges;
    /// The ids that the last settlement settled.
    std::vector<std::int64_t> processedCS;
    /// Whether results may be published; the inbox's box changes it.
    bool publishChallengeResults = true;

    void sendChallenge(const std::string& cuid, int coins, int score, bool notify, ChallengeType ctype);
    /// Rejects a challenge on the web service and takes it out of the inbox.
    void deleteChallenge(std::int64_t id);
    /// Tells the web service how a challenge run ended, with the run's ticket and its proof so far, by which the
    /// server settles it. A run without a ticket proves nothing, and leaves the challenge open there.
    void updateChallenge(std::int64_t id, ChallengeState state, std::optional<std::int64_t> ticket,
                         const std::string& proof);
    /// Plays the challenge, which has left the inbox.
    void startChallenge(CoinChallenge challenge);

    void openDCH();
    void closeDCH();
    void startDailyChallenge(const DailyChallenge& record);
    /// Lends the item for an hour, for `kBorrowPrice` coins.
    void borrowItem(const std::string& id);

private:
    void openChallengeWindow(int score, int boxjumps);
    void openCH();
    void chal_rec(const std::string& answer);
    void chal_err();
    void processPassive();
    void fetchChallenges();
    void fc_rec(const std::string& answer);
    void settleSent(const std::string& sentPart);
    void borrow_debited(bool ok);
    /// Shows the new count on the menu's badge, if the menu shows.
    void updateBadge();
    void eraseChallenge(std::int64_t id);

    shell::GameRoot& root_;
    /// For answers that outlive the windows.
    Scope scope_;
    /// The fetch of the login, whose answer is settled once.
    Scope fetchloader_;
    Ref<create_challenge_window> create_challenge_w;
    Ref<challenges_window> ch_window;
    Ref<dailychallenges_window> dc_w;
    std::string borrow_itm;
};

}  // namespace pomvale::challenges
