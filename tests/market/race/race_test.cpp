/*
 * Follows a horse race from data to screen. The first tests cover plain functions: places along a
 * closed route, the reading of a race from two strings, and the horses' progress at a given time.
 * The others drive the betting window, the results panel and the track on a test stage, where bets
 * and finishes are reported through callbacks and time moves only when a test advances it.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "market/race/race_results.h"
#include "market/race/race_route.h"
#include "market/race/race_track.h"
#include "market/race/race_window.h"
#include "support/test_stage.h"

namespace pomvale::market {
namespace {

using testing::ElementsAre;

TEST(RaceRoute, RunsFromTheLastPointRoundTheLoopAtEvenSpeed) {
    // A square of side 10 whose last point lies halfway along the bottom edge.
    const RaceRoute route{{{{10, 10}, {10, 5}, {10, 0}, {5, 0}, {0, 0}, {0, 5}, {0, 10}, {2.5, 10}, {5, 10}}}};
    EXPECT_DOUBLE_EQ(route.fractions().front(), 0);
    EXPECT_DOUBLE_EQ(route.fractions().back(), 1);
    // The way starts at the last point, (5, 10). The first corner is 5 away on a loop of 40, hence
    // 5/40.
    EXPECT_DOUBLE_EQ(route.fractions()[1], 5.0 / 40);
    const auto start = route.place(0);
    EXPECT_EQ(start.at, (Point{5, 10}));
    EXPECT_EQ(start.segment, 0);
    const auto quarter = route.place(0.25);  // 10 along: up the right edge
    EXPECT_EQ(quarter.at, (Point{10, 5}));
    // The point lies exactly where segment 1 ends and segment 2 begins, and the later one is
    // reported. At the very end no later one exists, so it stays 8.
    EXPECT_EQ(quarter.segment, 2);
    const auto end = route.place(1);
    EXPECT_EQ(end.at, (Point{5, 10}));
    EXPECT_EQ(end.segment, 8);
}

TEST(RaceRun, ReadsTheRoomsRaceAndRefusesWhatCannotBeOne) {
    // The first string lists the horses from first place to last. In the second, semicolons part
    // the steps and colons the four horses, with progress in thousandths of the way.
    const auto run = readRaceRun("2,0,3,1", "0:0:0:0;500:400:300:200;1000:1000:1000:1000");
    ASSERT_TRUE(run);
    EXPECT_THAT(run->order, ElementsAre(2, 0, 3, 1));
    EXPECT_EQ(run->steps.size(), 3u);
    // Refused are a wrong number of horses or figures, a horse named twice or outside 0 to 3, no
    // steps at all, progress outside 0 to 1000, and text that is no number.
    const std::pair<const char*, const char*> broken[] = {
        {"2,0,3", "0:0:0:0"},    {"2,0,0,1", "0:0:0:0"}, {"4,0,3,1", "0:0:0:0"},    {"-1,0,3,1", "0:0:0:0"},
        {"2,0,3,1", "0:0:0"},    {"2,0,3,1", ""},        {"2,0,3,1", "0:0:0:1001"}, {"2,0,3,1", "0:0:x:0"},
        {"2,0,3,1", "0:0:0:-5"}, {"a,b,c,d", "0:0:0:0"},
    };
    for (const auto& [order, steps] : broken) EXPECT_FALSE(readRaceRun(order, steps)) << order << " " << steps;
}

TEST(RaceRun, MovesEachHorseBetweenTheStepsAndEndsAfterTheLast) {
    const RaceRun run = *readRaceRun("0,1,2,3", "0:0:0:0;500:400:300:200");
    EXPECT_THAT(*raceProgress(run, 0), ElementsAre(0, 0, 0, 0));
    // 180 ms into the second step: halfway between the first and the second.
    EXPECT_THAT(*raceProgress(run, 360 + 180), ElementsAre(0.25, 0.2, 0.15, 0.1));
    EXPECT_FALSE(raceProgress(run, 720));
}

class RaceWindowTest : public test::StageTest {
protected:
    RaceTableWindow& window = stage.add<RaceTableWindow>("window", {300, 225});
    std::vector<std::pair<int, double>> sent;

    RaceWindowTest() {
        window.placeBet = [this](int horse, double amount) { sent.emplace_back(horse, amount); };
        window.balance = 120.37;
    }
    /// Types a stake and leaves the input.
    void enter(const std::string& stake) {
        click(window.bet_txt.toStage({0, 0}));
        window.bet_txt.setText(stake);
        // Dropping the focus is what makes the window take the stake.
        stage.setFocus(nullptr);
        frames(12);
    }
};

TEST_F(RaceWindowTest, ShowsTheBetButtonOnlyForAStakeWithinTheBalance) {
    // The balance is 120.37, so 120 passes and 121 does not. An empty field turns into 0, which
    // counts as no stake, and a stake that is too high stays readable.
    const std::tuple<std::string, BetLook, bool, std::string> cases[] = {
        {"007", BetLook::Valid, true, "7"},      {"120", BetLook::Valid, true, "120"},
        {"121", BetLook::TooMuch, false, "121"}, {"", BetLook::Neutral, false, "0"},
        {"0", BetLook::Neutral, false, "0"},
    };
    for (const auto& [typed, look, button, shown] : cases) {
        enter(typed);
        EXPECT_EQ(window.betLook(), look) << typed;
        EXPECT_EQ(window.bet_btn.visible, button) << typed;
        EXPECT_EQ(window.bet_txt.text(), shown) << typed;
    }
}

TEST_F(RaceWindowTest, AStakeGoesOutOnceAndTheWindowStaysFrozenUntilTheReset) {
    // Horses are counted from 0, so horse3 is sent as 2.
    click(window.horse3.toStage({0, 0}));
    enter("25");
    click(window.bet_btn.toStage({0, 0}));
    click(window.bet_btn.toStage({0, 0}));
    EXPECT_THAT(sent, ElementsAre(std::pair{2, 25.0}));
    EXPECT_TRUE(window.frozen());
    click(window.horse1.toStage({0, 0}));
    EXPECT_EQ(window.selectedHorse(), 2) << "no other horse while a bet stands";
    window.betPlaced();
    EXPECT_TRUE(window.checkanim.visible && window.dontleave.visible);
    window.reset();
    EXPECT_FALSE(window.frozen());
    EXPECT_FALSE(window.checkanim.visible);
    EXPECT_EQ(window.bet_txt.text(), "0");
}

// Here the input is left with the Enter key. The first click on the button must then send the bet
// and not be spent on leaving the field.
TEST_F(RaceWindowTest, AStakeTakenWithEnterGoesOutAtTheFirstPressOfTheButton) {
    click(window.bet_txt.toStage({0, 0}));
    window.bet_txt.setText("25");
    stage.feedKeyDown({.key = Key::Enter});
    stage.feedKeyUp({.key = Key::Enter});
    frames(12);
    ASSERT_TRUE(window.bet_btn.visible);
    click(window.bet_btn.toStage({0, 0}));
    // No horse was clicked, so the bet goes to horse 0, the one selected at the start.
    EXPECT_THAT(sent, ElementsAre(std::pair{0, 25.0}));
}

TEST_F(RaceWindowTest, TellsTheRoundsStateAndRevealsThePlacesInTheRoomsOrder) {
    // A round needs four competitors; with one present, three are lacking.
    window.updateStats(1, 12.5);
    EXPECT_EQ(window.status_txt.text(), "Need 3 more competitors");
    EXPECT_EQ(window.pot_txt.text(), "Total in Pot: 12.5");
    window.updateStats(5, 40);
    EXPECT_EQ(window.status_txt.text(), "Need 3 more competitors") << "four or more leave it";
    window.updateTime(75);
    EXPECT_EQ(window.status_txt.text(), "Round starts in 01:15");
    // 3725 seconds are 62 minutes and 5 seconds, but the minutes wrap at 60 and hours are not
    // shown, which leaves 02:05.
    window.updateTime(3725);
    EXPECT_EQ(window.status_txt.text(), "Round starts in 02:05");

    // The list runs from the winner down: the first finStep reveals horse 2 with place 1, the
    // second horse 0 with place 2.
    window.initOrder({2, 0, 3, 1});
    window.finStep();  // whichever horse crossed first, the winner's badge shows
    EXPECT_TRUE(window.racerank[2]->visible);
    EXPECT_EQ(window.racerank[2]->place(), 1);
    EXPECT_FALSE(window.racerank[0]->visible);
    window.finStep();
    EXPECT_TRUE(window.racerank[0]->visible);
    EXPECT_EQ(window.racerank[0]->place(), 2);
}

TEST_F(RaceWindowTest, ResultsTellAWinALossAndAStakeBack) {
    auto& panel = stage.add<RaceResultsPanel>("results", {300, 225});
    // The amount shown is the difference between payout and stake: 30 back on a stake of 10 is a
    // win of 20.
    const std::tuple<double, double, RaceFinal, std::string> cases[] = {
        {10, 30, RaceFinal::Won, "You won 20 TC!"},
        {10, 0, RaceFinal::Lost, "You lost 10 TC"},
        {10, 10, RaceFinal::Even, "You got your stake back"},
    };
    for (const auto& [stake, payout, final, text] : cases) {
        panel.init({1, 0, 3, 2}, {5, 10, 15, 20}, 0, stake, payout);
        EXPECT_EQ(panel.final(), final);
        EXPECT_EQ(panel.racefinal.text(), text);
    }
    // Each place shows the stakes on the horse in it.
    EXPECT_EQ(panel.pot[0]->text(), "10 TC");
    EXPECT_EQ(panel.pot[3]->text(), "15 TC");
}

class RaceTrackTest : public test::StageTest {
protected:
    RaceTrack& track = stage.add<RaceTrack>("track", {300, 300}, Point{300, 300});
    int finishes = 0;
    RaceTrackTest() {
        track.onFinishStep = [this] { ++finishes; };
    }
};

TEST_F(RaceTrackTest, PlaysTheRaceAfterTheStarterAndCountsEachHorseOverTheLineOnce) {
    std::string steps;
    // The first horse reaches the cap of 1000 at step 48, as 48 * 21 is 1008. The last two end at
    // 950 and 900, so they never pass the line.
    for (int k = 1; k <= 50; ++k)
        steps += fmt::format("{}{}:{}:{}:{}", k == 1 ? "" : ";", std::min(1000, k * 21), k * 20, k * 19, k * 18);
    const Point start = track.horses[0]->position();
    track.initRace(*readRaceRun("0,1,2,3", steps));
    // The starter takes 1900 ms, so these two checks lie on either side of the race's beginning.
    scheduler.advanceTo(1800ms);
    frames(1);
    EXPECT_FALSE(track.racing()) << "the starter first";
    scheduler.advanceTo(2000ms);
    frames(1);
    EXPECT_TRUE(track.racing());
    EXPECT_NE(track.horses[0]->position(), start);
    // Horse 2 stands at 980 after step 49 and at 1000 after step 50, so 300 ms into that step it is past 992.
    scheduler.advanceTo(1900ms + 49 * 360ms + 300ms);
    frames(1);
    EXPECT_EQ(finishes, 2) << "only those past 992";
    // Fifty steps of 360 ms after the starter end at 19900 ms; this is 100 ms later, when the
    // horses have been put back.
    scheduler.advanceTo(1900ms + 50 * 360ms + 100ms);
    frames(2);
    EXPECT_FALSE(track.racing());
    EXPECT_EQ(finishes, 2);
    EXPECT_EQ(track.horses[0]->position(), start) << "back at the start";
    EXPECT_EQ(track.horses[0]->direction(), 0);
}

}  // namespace
}  // namespace pomvale::market
