/*
 * Runs the horse race against a server whose clock the tests move by hand: bets, countdown,
 * preparation, the run, the payout and the reset. The fixture's players bet by message, and the
 * drawn race is read back from the text that the room sends. The central rule is checked in the
 * store: after a round the gains of all players sum to 0 and nothing is held, also when a bettor
 * left or the server was restarted in the middle. The last test checks the sharing of the pot
 * alone, without a room.
 */
#include "server/rooms/market_race.h"
#include "catalog/market_map.h"
#include "market_games_fixture.h"

namespace pomvale::server::test {
namespace {

using namespace protocol::market;
using catalog::market::ObjectType;
using protocol::Integer;
using protocol::Message;
using testing::Contains;
using testing::Not;

/// The four horses' progress in each step of an "rtr".
std::vector<std::array<int, kHorses>> stepsOf(const std::string& text) {
    std::vector<std::array<int, kHorses>> steps;
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find(';', at), text.size());
        std::array<int, kHorses> step{};
        std::sscanf(text.substr(at, end - at).c_str(), "%d:%d:%d:%d", &step[0], &step[1], &step[2], &step[3]);
        steps.push_back(step);
        at = end + 1;
    }
    return steps;
}

class MarketRaceTest : public MarketGamesTest {
protected:
    MarketRaceTest() : MarketGamesTest("MarketRoom_a") {}

    // Hides the base's gather() to give the prefix a default.
    void gather(int count, const std::string& prefix = "bettor") { MarketGamesTest::gather(count, prefix); }
    Player& bettor(int id) { return member(id); }
    void arriveAtTable(int id) {
        const auto& hall = *catalog::market::marketMap(0);
        const auto target =
            catalog::market::walkTarget(*hall.object(ObjectType::RaceTable, 0), hall.offsetOf(ObjectType::RaceTable));
        bettor(id).send(kRunTo(std::lround(target.x), std::lround(target.y)));
        bettor(id).send(kDoneRun(std::lround(target.x), std::lround(target.y)));
    }
    /// Bettors 1 to 4 stake 10, 20, 30 and 40 TC on horses 0, 0, 1 and 2.
    void fillTheTable() {
        const std::array<std::pair<Integer, double>, 4> bets{{{0, 10}, {0, 20}, {1, 30}, {2, 40}}};
        // The bets are sent from wherever the bettors stand: arriving at the table matters for
        // opening it, not for staking.
        for (int id = 1; id <= 4; ++id) bettor(id).send(kPlaceRaceBet(bets[id - 1].first, bets[id - 1].second));
    }
};

TEST_F(MarketRaceTest, TheTableOpensWithItsStatsAndTheBalance) {
    gather(1);
    bettor(1).send(kPlayRaceTable());
    EXPECT_THAT(bettor(1).take(), IsEmpty()) << "away from the table";
    arriveAtTable(1);
    bettor(1).take();
    bettor(1).send(kPlayRaceTable());
    EXPECT_THAT(bettor(1).take(), ElementsAre(kRaceTableOpen(), kRaceStats(0, 0), kTradeCash(100)));
}

TEST_F(MarketRaceTest, BetsOutsideTheRulesAreRefusedAndHoldNothing) {
    gather(2);
    // Horses run from 0 to 3, so 4, -1 and 2^62 name none. Of the stakes, 0 and -5 are not
    // positive, 100.01 is a hundredth above the balance, 1e300 fits no integer amount and 0.001 is
    // less than one hundredth.
    for (const auto& [horse, stake] : std::vector<std::pair<Integer, double>>{
             {4, 10}, {-1, 10}, {0, 0}, {0, -5}, {0, 100.01}, {0, 1e300}, {0, 0.001}, {1LL << 62, 1}}) {
        bettor(1).send(kPlaceRaceBet(horse, stake));
        EXPECT_THAT(bettor(1).take(), ElementsAre(kRaceReset())) << horse << " " << stake;
    }
    EXPECT_EQ(gainedAndHeld().second, 0);
    EXPECT_THAT(bettor(2).take(), IsEmpty());

    // The whole balance may be staked, once a round.
    bettor(1).send(kPlaceRaceBet(3, 100));
    // The stake leaves the shown balance at once, and the statistics count one bet of 100 TC. The
    // other player gets the statistics but not the balance.
    EXPECT_THAT(bettor(1).take(), ElementsAre(kBetAccepted(), kTradeCash(0), kRaceStats(1, 100)));
    EXPECT_THAT(bettor(2).take(), ElementsAre(kRaceStats(1, 100)));
    bettor(1).send(kPlaceRaceBet(2, 1));
    EXPECT_THAT(bettor(1).take(), ElementsAre(kRaceReset()));
    EXPECT_EQ(gainedAndHeld().second, 100'00);
}

TEST_F(MarketRaceTest, ARoundCountsDownRacesAndPaysTheWinnersBackersEvenIfTheyLeft) {
    gather(5);
    fillTheTable();
    Messages seen = bettor(5).take();
    // Bettor 5 has not bet yet and so sees just the public part: statistics after each of the four
    // bets, then the countdown that the fourth one starts.
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen.back(), kRaceCountdown(30));
    EXPECT_EQ(seen[3], kRaceStats(4, 100));

    // This late bet brings the pot from 100 to 105 TC, which the payouts below are worked out
    // from.
    bettor(5).send(kPlaceRaceBet(3, 5));
    EXPECT_THAT(bettor(5).take(), Not(Contains(kRaceReset()))) << "bets are taken until the round is prepared";
    server->advance(29s);
    seen = bettor(1).take();
    EXPECT_EQ(seen.back(), kRaceCountdown(1));
    server->advance(1s);
    EXPECT_THAT(bettor(1).take(), ElementsAre(kRacePreparing()));
    forget();
    bettor(2).send(kPlaceRaceBet(0, 1));
    EXPECT_THAT(bettor(2).take(), ElementsAre(kRaceReset())) << "one bet each; and none once prepared";

    // Preparing takes two seconds, and the run is then sent whole in one message, order and steps
    // together.
    server->advance(2s);
    const Messages run = bettor(1).take();
    ASSERT_EQ(run.size(), 1u);
    const auto [orderText, stepText] = *kRaceRun.read(run[0]);
    std::array<int, kHorses> order{};
    ASSERT_EQ(std::sscanf(orderText.c_str(), "%d,%d,%d,%d", &order[0], &order[1], &order[2], &order[3]), 4);
    const auto steps = stepsOf(stepText);
    // Fatal, because the steps are indexed up to kRaceSteps below.
    ASSERT_EQ(steps.size(), static_cast<std::size_t>(kRaceSteps));
    EXPECT_EQ(steps[kRaceSteps - 1], (std::array{1000, 1000, 1000, 1000}));
    // The last two steps both show all horses at the end, so the run is over one step early.
    EXPECT_EQ(steps[kRaceSteps - 2], (std::array{1000, 1000, 1000, 1000}));
    // Never falling, and over the line in the order drawn.
    std::array<int, kHorses> crossed{};
    for (int step = 0; step < kRaceSteps; ++step) {
        for (int horse = 0; horse < kHorses; ++horse) {
            if (step) {
                EXPECT_GE(steps[step][horse], steps[step - 1][horse]);
            }
            // Notes the step in which a horse first passes the line. As progress never falls, that
            // happens once for each horse.
            if (steps[step][horse] > kRaceLine && (step == 0 || steps[step - 1][horse] <= kRaceLine))
                crossed[horse] = step;
        }
    }
    // Strictly less: no two horses may cross in the same step, since the order sent would then not
    // show in the run.
    for (int place = 1; place < kHorses; ++place) EXPECT_LT(crossed[order[place - 1]], crossed[order[place]]);

    // Bettor 2 leaves with 20 TC on horse 0. Nothing can be told to that player any more, so the
    // loop skips id 2 and the store's totals cover the share instead.
    bettor(2).client.leave(bettor(2).room);
    forget();
    // One millisecond short of the starter's time plus all the steps, so a result that gives the
    // winner away early would show up here.
    server->advance(Millis{kRaceStarterMillis + kRaceStepMillis * kRaceSteps - 1});
    EXPECT_THAT(bettor(1).take(), IsEmpty()) << "not before the horses are home";
    server->advance(1s);
    // Stakes: horse 0 has 30 (10 and 20), horse 1 has 30, horse 2 has 40, horse 3 has 5; the pot is 105.
    const std::array<double, kHorses> pots{30, 30, 40, 5};
    const int winner = order[0];
    const std::array<int, 5> horses{0, 0, 1, 2, 3};
    const std::array<double, 5> stakes{10, 20, 30, 40, 5};
    for (const int id : {1, 3, 4, 5}) {
        // Horse 0 has two backers. Horses 1, 2 and 3 have one each, found at stakes[winner + 1]:
        // for horse 2 that is stakes[3] = 40.
        const double backed = winner == 0 ? 30 : stakes[winner + 1];
        // If horse 0 wins, bettor 1 gets 105 * 10 / 30 = 35 TC; if horse 3 wins, bettor 5 gets the
        // whole 105.
        const double payout = horses[id - 1] == winner ? 105 * stakes[id - 1] / backed : 0;
        const Messages told = bettor(id).take();
        ASSERT_EQ(told.size(), 2u) << id;
        const auto results = *kRaceResults.read(told[0]);
        EXPECT_EQ(std::get<0>(results), pots[0]);
        EXPECT_EQ(std::get<2>(results), pots[2]);
        EXPECT_EQ(std::get<4>(results), horses[id - 1]);
        EXPECT_EQ(std::get<5>(results), stakes[id - 1]);
        // Shares are paid in whole hundredths, so one may differ from the exact fraction by a
        // hundredth.
        EXPECT_NEAR(std::get<6>(results), payout, 0.011) << id;
    }
    EXPECT_EQ(gainedAndHeld(), std::make_pair(market::Hundredths{0}, market::Hundredths{0}))
        << "the pot is paid out whole, to whoever backed the winner, here or gone";

    server->advance(5s);
    EXPECT_THAT(bettor(1).take(), ElementsAre(kRaceReset(), kRaceStats(0, 0)));
}

TEST_F(MarketRaceTest, AServerKilledAtAnyStepOfARoundLosesAndDoublesNothing) {
    // Three phases: the countdown just begun, the two seconds of preparation after its 30, and the
    // run itself, in which the stakes are still held.
    for (const Millis killedAfter : {Millis{0}, Millis{31'000}, Millis{45'000}}) {
        players.clear();
        // New names for each pass, so every bettor starts with a fresh 100 TC. The earlier names
        // still count in gainedAndHeld(), so a late change to an old round would be noticed.
        gather(4, "killed" + std::to_string(killedAfter.count()) + "_");
        fillTheTable();
        server->advance(killedAfter);
        EXPECT_EQ(gainedAndHeld().second, 100'00);
        // The players go before the server does, so no client is left from before the restart, and
        // ids count from 1 again for the onlooker.
        players.clear();
        restart();
        server->advance(1s);
        if (killedAfter == Millis{0}) {
            // Still betting: the stakes stand and the countdown is on again.
            gather(1, "onlooker");
            arriveAtTable(1);
            bettor(1).take();
            bettor(1).send(kPlayRaceTable());
            EXPECT_THAT(bettor(1).take(), Contains(kRaceStats(4, 100)));
            // Long enough for the new countdown, the preparation and the run to finish without any
            // bettor present.
            server->advance(60s);
        }
        // A race that was drawn is paid as drawn; nothing is held, made or lost, and another restart changes
        // nothing.
        EXPECT_EQ(gainedAndHeld(), std::make_pair(market::Hundredths{0}, market::Hundredths{0})) << killedAfter.count();
        players.clear();
        restart();
        server->advance(10s);
        EXPECT_EQ(gainedAndHeld().first, 0) << killedAfter.count();
    }
}

TEST(RacePayouts, TheWholePotGoesToTheWinnersBackersByStakeOrBackToAll) {
    using Amounts = std::vector<market::Hundredths>;
    const auto holds = [](Amounts amounts) { return amounts; };
    // The arguments are stakes, horses and the winner. The pot is 600 and horse 1 is backed with
    // 300, so the stakes of 100 and 200 are doubled.
    EXPECT_EQ(market::payouts(holds({100, 200, 300}), {1, 1, 2}, 1), (std::vector<market::Hundredths>{200, 400, 0}));
    // Nobody backed horse 3, so each stake goes back unchanged.
    EXPECT_EQ(market::payouts(holds({100, 200, 300}), {0, 1, 2}, 3), (std::vector<market::Hundredths>{100, 200, 300}));
    // Thirds of a hundredth: the leftover hundredth is paid too.
    EXPECT_EQ(market::payouts(holds({1, 1, 1, 1}), {0, 0, 0, 1}, 0), (std::vector<market::Hundredths>{2, 1, 1, 0}));
}

}  // namespace
}  // namespace pomvale::server::test
