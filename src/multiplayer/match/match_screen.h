#pragma once

#include "multiplayer/match/match.h"
#include "multiplayer/match/overlays/leaderboard.h"
#include "multiplayer/match/overlays/notices.h"
#include "multiplayer/match/overlays/round_stats.h"
#include "multiplayer/match/overlays/start_clip.h"
#include "multiplayer/match/race_body.h"
#include "run/hud/gauges.h"
#include "run/hud/key_legend.h"
#include "run/hud/popups.h"
#include "run/hud/power_up_symbols.h"
#include "run/view/scenery.h"
#include "shell/screen.h"

namespace pomvale::multiplayer {

/// Frame 7: the race with its overlays. It shows what the player's own runner does; what the room says is the
/// business of its `Match`.
class MatchScreen : public shell::Screen {
public:
    /// `multiplayer.conn` is the match room.
    MatchScreen(Place place, shell::GameRoot& root, Multiplayer& multiplayer);

    void enter() override;
    void leave() override;

    run::Backdrop backdrop;
    body_mp_1008 body;
    Text score_txt;
    run::PowerUpSymbols symbols;
    run::speed_o_meter_900 speed_o_meter;
    run::FeatPopups screenov;
    run::KeyLegend keys;
    ui::Button leave_game_btn;
    is_spec_1015 specs;
    mp_leaderboard_1018 mp_leaderboard;
    event_feed_1014 event_feed;
    mp_fail_1019 mp_fail;
    start_mp_mc_1009 start_mc;
    youreon_1027 youreon;
    roundstats_1020 roundstats;

private:
    void update();
    void onEvent(const sim::Event& event);
    /// A while after the player's death.
    void died();

    Multiplayer& multiplayer_;
    Match match_;
    /// The XP of the awards won while racing, which is paid when the match is left.
    double awardXp_ = 0;
};

}  // namespace pomvale::multiplayer
