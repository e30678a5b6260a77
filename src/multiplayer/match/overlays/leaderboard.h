#pragma once

#include "ui/panel.h"

namespace pomvale::multiplayer {

class leaderboard_player : public Node {
public:
    leaderboard_player(Place place, const std::string& name, bool own);

    ui::Panel plate;
    Text name_txt;
    Text score_txt;
};

/// Who is still running in this round, and beneath them the fallen by their scores. Its position is the left end of
/// its first row.
class mp_leaderboard_1018 : public Node {
public:
    using Node::Node;

    /// The player's `own` row stands out.
    void addPlayer(const std::string& name, unsigned mp_id, bool own);
    void removePlayer(unsigned mp_id);
    void updateHighscore(unsigned mp_id, int score);
    /// Everybody is running again.
    void setAllToZero();
    /// Fades while a high jump takes the player behind it.
    void makeWay(bool inTheWay);

private:
    /// The score of a runner that has none yet, which ranks above any.
    static constexpr int kStillRunning = 99999;

    struct Record {
        Ref<leaderboard_player> mc;
        unsigned mp_id;
        int score = kStillRunning;
    };

    void refreshOrder();

    std::vector<Record> records_;
    bool faded_ = false;
};

}  // namespace pomvale::multiplayer
