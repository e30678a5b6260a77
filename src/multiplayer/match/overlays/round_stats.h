#pragma once

#include <array>

#include "multiplayer/match/match_lists.h"
#include "multiplayer/match/overlays/pop_in.h"
#include "multiplayer/ready_mark.h"
#include "platform/core/signal.h"
#include "protocol/rooms/game_type.h"
#include "ui/input.h"
#include "ui/scroll_view.h"
#include "ui/window.h"

namespace pomvale {
class Mixer;
}

namespace pomvale::multiplayer {

/// The points won in a round.
class pup_1025 : public PopIn {
public:
    pup_1025(Place place, Mixer& mixer);

    Text txt{inner.at("txt"), theme::kGain};
};

/// The panel between the rounds: the places and their points, who is ready, the time left and a chat. It waits beside
/// the stage.
class roundstats_1020 : public ui::Window {
public:
    roundstats_1020(Place place, Mixer& mixer);

    void setup(int round, std::vector<RoundRow> rows);
    void getLost();
    void player_isReady(unsigned mp_id);
    /// Both are plain text.
    void addChatLine(const std::string& name, const std::string& text);

    bool opened = false;
    Signal<> readyPressed;
    Signal<const std::string&> chatEntered;

private:
    struct Line {
        Line(Node& panel, int number, Mixer& mixer);

        ui::Panel p;
        Shape medal;
        Text place_txt;
        Text name_txt;
        pup_1025 pup;
        ReadyMark rdy;
    };

    void showTimeLeft(int seconds);
    void tick(int seconds);
    void sendChat();

    Mixer& mixer_;
    Text round_txt;
    std::array<Line, protocol::kMaxRacers> lines_;
    Text timer_txt;
    ui::Button rdy_btn;
    ui::Panel chatPanel_;
    ui::ChatLog chat_txt;
    ui::Input input_txt;

    std::vector<RoundRow> cplayers;
    int cround = 0;
    /// The timers of one showing.
    Scope showing_{scheduler()};
};

}  // namespace pomvale::multiplayer
