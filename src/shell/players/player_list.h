#pragma once

#include "shell/players/player_row.h"
#include "ui/panel.h"

namespace pomvale::shell {

/// A panel of player rows, centred on its position. When they do not fit, it scrolls towards a pointer that is above or
/// below it, and with the wheel.
class players_disp_992 : public Node {
public:
    players_disp_992(Place place, GameRoot& root, Size size);

    /// A player without a user id gets no row. A row's instance name is "player" and the member id.
    void addPlayer(const ListedPlayer& player);
    void removePlayer(std::int64_t mp_id);
    void setReady(std::int64_t mp_id, bool ready);

    bool handleWheel(double notches) override;

private:
    /// Closes the gaps between the rows, and turns scrolling on or off.
    void refreshPlayers();
    void scrollloop();
    void scrollBy(double distance);

    GameRoot& root_;
    Rect box_;
    std::vector<listplayer_mc*> players_;
    Timer scrolling_;

    ui::Panel bg;
    Node scroll_cont{at("scroll_cont", 0, box_.y)};
    Node pcont{scroll_cont.at("pcont")};
    Text empty_txt{at("empty_txt"), theme::kCaption, "Nobody here"};
    /// Point to the rows that are out of view.
    Picture more_above{at("", 0, box_.y), "players/more"_art};
    Picture more_below{at("", 0, box_.bottom()), "players/more"_art};
};

}  // namespace pomvale::shell
