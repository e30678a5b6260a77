#pragma once

#include "run/hud/gauges.h"
#include "run/hud/popups.h"
#include "run/hud/power_up_symbols.h"

namespace pomvale::sim {
struct Run;
}

namespace pomvale::run {

/// The numbers and badges over a solo run. They are children of the screen.
class Hud {
public:
    Hud(Node& screen, const sim::Run& run);

    /// Copies the run's state.
    void update();
    /// The flash for the XP of a friend's marker.
    void flashMarkerXp();

    Text score_txt;
    ui::Pill xp_disp;
    Text xp_txt;
    xp_popup_898 xtraxp_mc;
    rank_disp_893 rank_disp;
    AmmoCounter ninjastars_disp;
    FootballDisplay football_disp;
    speed_o_meter_900 speed_o_meter;
    PowerUpSymbols symbols;
    FeatPopups screenov;

private:
    void makeWayForRunner();

    const sim::Run& run_;
};

}  // namespace pomvale::run
