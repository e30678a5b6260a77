#include "catalog/market_map.h"
#include "play/meeting_place.h"

namespace pomvale::test {
namespace {

using catalog::market::kFeetHeight;

/// Two players who go for one banking machine.
class MarketMachinesPlay : public MeetingPlace {
protected:
    Seat& inBank(const std::string& name) {
        Seat& seat = join(name);
        openRoomList(seat);
        seat.click("cmc.bk_a");
        backend.settle();
        backend.play(500ms);
        return seat;
    }
    /// Rests the pointer on a machine, on a part that no one standing at it covers.
    static Point hoverMachine(Seat& seat, const std::string& machine) {
        const Node& clip = seat.get("room.band." + machine);
        const Point at = seat.get("room").toStage({clip.x - 12, clip.y - 20});
        seat.hover(at);
        seat.frames(1);
        return at;
    }
    static void pressMachine(Seat& seat, const std::string& machine) { seat.click(hoverMachine(seat, machine)); }
    static void pressFloor(Seat& seat, Point feet) {
        const Point at = seat.get("room").toStage(feet);
        seat.hover(at);
        seat.frames(1);
        seat.click(at);
    }
    static Point avatarAt(Seat& seat, int id) {
        const Node& avatar = seat.get("room.band.player_" + std::to_string(id));
        return {avatar.x, avatar.y};
    }
};

struct Race {
    /// Who presses the machine first (0 ann, 1 bob), and how long before the other.
    int first;
    Millis lead;
};

class MarketMachineRace : public MarketMachinesPlay, public testing::WithParamInterface<Race> {};

TEST_P(MarketMachineRace, WhoeverIsRefusedStandsWhereBothSeeItAndWalksOnAtOnce) {
    Seat& ann = inBank("ann");
    Seat& bob = inBank("bob");
    Seat* seats[] = {&ann, &bob};
    const Race race = GetParam();
    pressMachine(*seats[race.first], "banking_3");
    backend.play(race.lead);
    pressMachine(*seats[1 - race.first], "banking_3");
    // The refused one goes on as soon as the alert is closed.
    for (int step = 0; step < 160 && !ann.shows("alert_mc") && !bob.shows("alert_mc"); ++step) backend.play(50ms);
    const std::string annAlert = ann.takeAlert(), bobAlert = bob.takeAlert();
    ASSERT_NE(annAlert.empty(), bobAlert.empty()) << "one of them is refused: " << annAlert << bobAlert;
    EXPECT_EQ(annAlert + bobAlert, "Somebody is using that machine.");
    const int refused = annAlert.empty() ? 1 : 0;
    Seat& loser = *seats[refused];
    Seat& winner = *seats[1 - refused];
    const int loserId = refused + 1, winnerId = 2 - refused;
    for (const int id : {loserId, winnerId}) {
        EXPECT_NEAR(avatarAt(loser, id).x, avatarAt(winner, id).x, 1) << id;
        EXPECT_NEAR(avatarAt(loser, id).y, avatarAt(winner, id).y, 1) << id;
    }
    const Point spot{400, 470};
    pressFloor(loser, spot);
    backend.play(5s);
    EXPECT_TRUE(winner.get("bankingscreen").visible);
    EXPECT_FALSE(loser.get("bankingscreen").visible);
    for (Seat* seat : seats) {
        const Point at = avatarAt(*seat, loserId);
        EXPECT_NEAR(at.x, spot.x, 3) << "as seen by " << (seat == &ann ? "ann" : "bob");
        EXPECT_NEAR(at.y + kFeetHeight, spot.y, 3) << "as seen by " << (seat == &ann ? "ann" : "bob");
    }
}

INSTANTIATE_TEST_SUITE_P(EachOrder, MarketMachineRace,
                         testing::Values(Race{0, 0ms}, Race{1, 0ms}, Race{0, 50ms}, Race{1, 100ms}, Race{0, 150ms},
                                         Race{1, 200ms}, Race{0, 250ms}, Race{1, 400ms}, Race{0, 700ms}, Race{1, 1s},
                                         Race{0, 1500ms}, Race{1, 2s}, Race{0, 3s}, Race{1, 6s}));

TEST_F(MarketMachinesPlay, ASlotMachineInUseIsMarkedAndIgnoresPressesWhileABankMachineIsNot) {
    Seat& ann = join("ann");
    openRoomList(ann);
    ann.click("cmc.mr_a");
    Seat& bob = join("bob");
    openRoomList(bob);
    bob.click("cmc.mr_a");
    backend.settle();
    backend.play(500ms);
    ann.click("uibar.chatlog_btn");  // the log hangs over the machines
    bob.click("uibar.chatlog_btn");
    pressMachine(ann, "rareslots_0");
    backend.play(5s);
    ASSERT_TRUE(ann.shows("rareslotswindow"));

    pressMachine(bob, "rareslots_0");
    EXPECT_EQ(bob.text("tooltip.txt"), "Play");
    EXPECT_TRUE(bob.get("tooltip.inuse_disp").visible);
    const Point before = avatarAt(bob, 2);
    backend.play(3s);
    EXPECT_EQ(avatarAt(bob, 2), before) << "a machine in use is not walked to";
}

TEST_F(MarketMachinesPlay, ABankMachineInUseShowsNoMark) {
    Seat& ann = inBank("ann");
    Seat& bob = inBank("bob");
    pressMachine(ann, "banking_3");
    backend.play(6s);
    ASSERT_TRUE(ann.get("bankingscreen").visible);
    for (const std::string machine : {"banking_3", "banking_2"}) {
        hoverMachine(bob, machine);
        EXPECT_EQ(bob.text("tooltip.txt"), "Banking") << machine;
        EXPECT_FALSE(bob.get("tooltip.inuse_disp").visible) << machine;
    }
}

}  // namespace
}  // namespace pomvale::test
