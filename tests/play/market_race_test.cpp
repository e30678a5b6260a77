#include <fmt/core.h>

#include "play/market_games_playground.h"

namespace pomvale::test {
namespace {

/// Players at the market room's race table.
class MarketRacePlay : public MarketGamesPlay {
protected:
    Seat& atTable(const std::string& name) {
        Seat& seat = inRoom(name, "mr_a");
        walkTo(seat, {620, 680});
        // Those who came first stand at the table's middle.
        press(seat, "racetable_0", Point{-40, 8});
        backend.play(8s);
        return seat;
    }
    void bet(Seat& seat, int horse, const std::string& stake) {
        seat.click("horseracewindow.horse" + std::to_string(horse + 1));
        seat.fill("horseracewindow.bet_txt", stake);
        // Leaving the input shows the bet button.
        seat.click("horseracewindow.title_txt");
        backend.play(500ms);
        seat.click("horseracewindow.bet_btn");
        backend.play(1s);
    }
};

TEST_F(MarketRacePlay, FourBettorsWatchOneRaceAndTheirBalancesAddUpToWhatTheyHeld) {
    const std::vector<std::string> names{"ann", "bob", "cat", "dan"};
    const std::vector<std::pair<int, std::string>> bets{{0, "10"}, {0, "30"}, {1, "20"}, {2, "40"}};
    for (const std::string& name : names) openAccount(name, 100);
    std::vector<Seat*> seats;
    for (const std::string& name : names) seats.push_back(&atTable(name));
    for (std::size_t i = 0; i < seats.size(); ++i) {
        Seat& seat = *seats[i];
        ASSERT_TRUE(seat.shows("horseracewindow")) << names[i];
        EXPECT_EQ(seat.text("horseracewindow.tc_txt"), "100 TC");
        bet(seat, bets[i].first, bets[i].second);
        EXPECT_TRUE(seat.shows("horseracewindow.checkanim")) << names[i];
    }
    Seat& ann = *seats[0];
    EXPECT_EQ(ann.text("horseracewindow.competitors_txt"), "Competitors: 4");
    EXPECT_EQ(ann.text("horseracewindow.pot_txt"), "Total in Pot: 100");
    EXPECT_EQ(ann.text("horseracewindow.tc_txt"), "90 TC");
    backend.play(5s);
    EXPECT_THAT(ann.text("horseracewindow.status_txt"), testing::StartsWith("Round starts in 00:2"));

    // Bob leaves the window: the small panel keeps his bet in sight.
    seats[1]->click("horseracewindow.leave_btn");
    backend.play(1s);
    EXPECT_TRUE(seats[1]->shows("raceinfo"));
    // Who watches sees the track through the avatars before the table; who has left sees them whole again.
    EXPECT_LT(ann.get("room.band.player_1").alpha, 1);
    EXPECT_EQ(seats[1]->get("room.band.player_1").alpha, 1);

    backend.play(24500ms);
    EXPECT_EQ(ann.text("horseracewindow.status_txt"), "Preparing round ...");
    backend.play(12s);
    ann.shot();
    EXPECT_EQ(ann.text("horseracewindow.status_txt"), "Best luck!");
    backend.play(15s);
    for (std::size_t i = 0; i < seats.size(); ++i) {
        ASSERT_TRUE(seats[i]->shows("raceresults")) << names[i];
        EXPECT_EQ(seats[i]->text("raceresults.txt"), "Your stake: " + bets[i].second + " TC");
    }
    ann.shot();
    double total = 0;
    for (const std::string& name : names) total += tradeCashOf(name);
    EXPECT_DOUBLE_EQ(total, 400);
    // Each window shows what its player holds now.
    for (std::size_t i = 0; i < seats.size(); ++i) {
        const double held = tradeCashOf(names[i]);
        EXPECT_EQ(seats[i]->text("horseracewindow.tc_txt"), fmt::format("{} TC", held)) << names[i];
    }

    ann.click("raceresults.close_btn");
    backend.play(6s);
    EXPECT_FALSE(ann.shows("raceresults"));
    EXPECT_FALSE(ann.shows("horseracewindow.checkanim"));
    EXPECT_FALSE(seats[1]->shows("raceinfo"));
}

}  // namespace
}  // namespace pomvale::test
