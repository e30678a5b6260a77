#pragma once

#include <array>

#include "market/race/race_results.h"
#include "market/race/race_track.h"
#include "market/race/race_window.h"
#include "market/room_machine.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::market {

class MarketScreen;

/// The race table of the room: its betting window, the horses on the table that play back the room's races, the
/// small panel of a placed bet and the results panel of a round. While the window is open the camera watches the
/// race.
class HorseRace : public RoomMachine {
public:
    HorseRace(MarketScreen& screen, shell::GameRoot& root);

    void handle(const protocol::Message& message) override;
    /// Keeps the camera on the race while it is watched.
    void step() override;
    void build(RoomView& room) override;
    void updateBalance(double balance) override;

    RaceTableWindow horseracewindow{at("horseracewindow", 300, 450 + 110)};
    RaceInfoPanel raceinfo{at("raceinfo", 520, 80)};

private:
    void openRacetable();
    void leaveRacetable();
    /// While the race is watched, the avatars that stand before the table let the horses show through them.
    void seeThroughToTrack();
    void showRaceResults(const std::array<double, 4>& pots, int horse, double stake, double payout);
    void closeRaceResults();

    MarketScreen& screen_;
    shell::GameRoot& root_;
    Ref<RaceTrack> racetable_;
    Ref<RaceResultsPanel> raceres;
    std::array<int, 4> raceWinOrder{0, 1, 2, 3};
    /// Where the camera looks while the race window is open: the focused horse once a race has run.
    catalog::market::MapPoint rtview_;
    bool raceView_ = false;
    /// Some avatars may be see-through, and are made whole again once the race is no longer watched.
    bool seeingThrough_ = false;
    bool betPlaced_ = false;
    /// The race of this round was shown, so its results may come.
    bool raceRun_ = false;
};

}  // namespace pomvale::market
