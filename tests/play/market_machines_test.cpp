/*
 * Sends two players, ann and bob, to one machine of the market room and checks that both screens
 * agree on who got it and where each stands. A race is a test parameter: who presses first, by how
 * much, and at which machine. The race test reads the refused player from what is shown, without
 * assuming that the earlier press wins, and then sends that player to open floor. Two further
 * tests cover how a machine in use looks to the other player.
 */
#include "catalog/market_map.h"
#include "play/meeting_place.h"

namespace pomvale::test {
namespace {

using catalog::market::kFeetHeight;

/// Players who go for the machines of the market room.
class MarketMachinesPlay : public MeetingPlace {
protected:
    /// In a room with banking machines, or with slot machines (over which the chat log is put away).
    Seat& inRoom(const std::string& name, const std::string& button = "bk_a") {
        Seat& seat = inListedRoom(name, button);
        if (button == "mr_a") seat.click("uibar.chatlog_btn");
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
    // Gives the clip's position, not the feet: add kFeetHeight to y to compare it with a floor
    // point. Ann, who joins first, has id 1 and bob id 2.
    static Point avatarAt(Seat& seat, int id) {
        const Node& avatar = seat.get("room.band.player_" + std::to_string(id));
        return {avatar.x, avatar.y};
    }
};

// The defaults describe a bank machine, so a bank race names just the first player and the lead.
struct Race {
    /// Who presses the machine first (0 ann, 1 bob), and how long before the other.
    int first;
    Millis lead;
    /// The room's button, the machine, its window, and open floor in view of both.
    std::string room = "bk_a", machine = "banking_3", window = "bankingscreen";
    Point floor{400, 470};
};

// GoogleTest finds this by argument-dependent lookup to name the race in a failure, so it has to
// stay in Race's namespace.
void PrintTo(const Race& race, std::ostream* out) {
    *out << race.machine << ", " << (race.first == 0 ? "ann" : "bob") << " first by " << race.lead.count() << " ms";
}

Race slotsRace(int first, Millis lead) {
    return {.first = first,
            .lead = lead,
            .room = "mr_a",
            .machine = "rareslots_0",
            .window = "rareslotswindow",
            .floor = {520, 520}};
}

class MarketMachineRace : public MarketMachinesPlay, public testing::WithParamInterface<Race> {};

TEST_P(MarketMachineRace, WhoeverIsRefusedStandsWhereBothSeeItAndWalksOnAtOnce) {
    const Race race = GetParam();
    Seat& ann = inRoom("ann", race.room);
    Seat& bob = inRoom("bob", race.room);
    Seat* seats[] = {&ann, &bob};
    pressMachine(*seats[race.first], race.machine);
    backend.play(race.lead);
    pressMachine(*seats[1 - race.first], race.machine);
    // A bank tells the one it refuses, who goes on as soon as the alert is closed; a slot machine says nothing.
    for (int step = 0; step < 160 && !ann.shows("alert_mc") && !bob.shows("alert_mc"); ++step) backend.play(50ms);
    // The wait above stops at the first alert, so a refused player can move on without delay; with
    // no alert it runs for the full 160 x 50 ms = 8 s.
    const std::string annAlert = ann.takeAlert(), bobAlert = bob.takeAlert();
    const bool bank = race.machine.starts_with("banking");
    if (bank) {
        ASSERT_NE(annAlert.empty(), bobAlert.empty()) << "one of them is refused: " << annAlert << bobAlert;
        // One of the two is empty, so joining them gives the one message, whoever got it.
        EXPECT_EQ(annAlert + bobAlert, "Somebody is using that machine.");
    }
    // Index of the loser: at a bank the player with the alert, at a slot machine the one without
    // the window. If bob is refused it is 1, which makes loserId 2 and winnerId 1.
    const int refused = bank ? (annAlert.empty() ? 1 : 0) : (ann.shows(race.window) ? 1 : 0);
    Seat& loser = *seats[refused];
    Seat& winner = *seats[1 - refused];
    const int loserId = refused + 1, winnerId = 2 - refused;
    for (const int id : {loserId, winnerId}) {
        EXPECT_NEAR(avatarAt(loser, id).x, avatarAt(winner, id).x, 1) << id;
        EXPECT_NEAR(avatarAt(loser, id).y, avatarAt(winner, id).y, 1) << id;
    }
    // No time is played since the alert was closed, so a loser still held by the refusal would not
    // reach the floor point.
    pressFloor(loser, race.floor);
    backend.play(5s);
    EXPECT_TRUE(winner.shows(race.window));
    EXPECT_FALSE(loser.shows(race.window));
    for (Seat* seat : seats) {
        const Point at = avatarAt(*seat, loserId);
        EXPECT_NEAR(at.x, race.floor.x, 3) << "as seen by " << (seat == &ann ? "ann" : "bob");
        EXPECT_NEAR(at.y + kFeetHeight, race.floor.y, 3) << "as seen by " << (seat == &ann ? "ann" : "bob");
    }
}

// The leads run from no delay to 6 s, when the first player has long reached the machine, and the
// first press alternates between the players.
INSTANTIATE_TEST_SUITE_P(AtABank, MarketMachineRace,
                         testing::Values(Race{0, 0ms}, Race{1, 0ms}, Race{0, 50ms}, Race{1, 100ms}, Race{0, 150ms},
                                         Race{1, 200ms}, Race{0, 250ms}, Race{1, 400ms}, Race{0, 700ms}, Race{1, 1s},
                                         Race{0, 1500ms}, Race{1, 2s}, Race{0, 3s}, Race{1, 6s}));
INSTANTIATE_TEST_SUITE_P(AtASlotMachine, MarketMachineRace,
                         testing::Values(slotsRace(0, 0ms), slotsRace(1, 0ms), slotsRace(0, 100ms), slotsRace(1, 200ms),
                                         slotsRace(0, 400ms), slotsRace(1, 1s), slotsRace(0, 2s), slotsRace(1, 6s)));

TEST_F(MarketMachinesPlay, ASlotMachineInUseIsMarkedAndIgnoresPresses) {
    Seat& ann = inRoom("ann", "mr_a");
    Seat& bob = inRoom("bob", "mr_a");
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
    Seat& ann = inRoom("ann");
    Seat& bob = inRoom("bob");
    pressMachine(ann, "banking_3");
    backend.play(6s);
    ASSERT_TRUE(ann.get("bankingscreen").visible);
    // The first machine is in use and the second is not, yet both must look the same: at a bank
    // the player learns of it from the alert after pressing.
    for (const std::string machine : {"banking_3", "banking_2"}) {
        hoverMachine(bob, machine);
        EXPECT_EQ(bob.text("tooltip.txt"), "Banking") << machine;
        EXPECT_FALSE(bob.get("tooltip.inuse_disp").visible) << machine;
    }
}

}  // namespace
}  // namespace pomvale::test
