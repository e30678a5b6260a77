/*
 * Plays the slot machines of the market room: a machine is taken and left again, a spin is refused
 * for lack of trade cash, and a paid spin is compared between the player's window and the machine
 * as both players see it. The first fixture's players come in with no trade cash, while the spin
 * test opens accounts before anyone enters. In both tests five seconds pass after the press on a
 * machine before its window is looked at.
 */
#include "figure/item_picture.h"
#include "play/market_games_playground.h"
#include "ui/button.h"

namespace pomvale::test {
namespace {

/// Players at the market room's slot machines.
class MarketSlotsPlay : public MarketGamesPlay {
protected:
    Seat& inMarket(const std::string& name) { return inListedRoom(name, "mr_a"); }
};

TEST_F(MarketSlotsPlay, AMachineTakenOpensItsWindowWithTheBalanceAndRefusesASpinWithoutTradeCash) {
    Seat& ann = inMarket("ann");
    ann.click("uibar.chatlog_btn");  // the log hangs over the machines
    ann.hover(ann.centreOf("room.band.rareslots_0"));
    ann.click("room.band.rareslots_0");
    backend.play(5s);
    ann.shot();
    ASSERT_TRUE(ann.get("rareslotswindow").visible);
    EXPECT_EQ(ann.text("rareslotswindow.tc_txt"), "0 TC");

    ann.click("rareslotswindow.spin_btn");
    backend.play(500ms);
    EXPECT_EQ(ann.takeAlert(), "Not enough tradecash");

    ann.click("rareslotswindow.leave_btn");
    backend.play(1s);
    EXPECT_FALSE(ann.get("rareslotswindow").visible);
}

/// Players at the slot machines with trade cash to spend.
class MarketSlotsSpinPlay : public MarketGamesPlay {
protected:
    // The name of the item that a reel shows. Window and machine draw their reels with the same
    // type, so one helper reads both; any other node makes the cast throw.
    static std::string reel(Seat& seat, const std::string& path) {
        return dynamic_cast<figure::outfit_disp&>(seat.get(path)).item_name();
    }
};

TEST_F(MarketSlotsSpinPlay, AnOnlookerSeesTheSameSpinOnTheMachineItself) {
    openAccount("ann", 5);
    openAccount("bob", 5);
    Seat& ann = inRoom("ann", "mr_a");
    Seat& bob = inRoom("bob", "mr_a");
    ann.click("uibar.chatlog_btn");
    press(ann, "rareslots_0");
    backend.play(5s);
    ASSERT_TRUE(ann.shows("rareslotswindow"));
    backend.play(1s);

    ann.click("rareslotswindow.spin_btn");
    backend.play(1s);
    EXPECT_FALSE(dynamic_cast<ui::Button&>(ann.get("rareslotswindow.spin_btn")).enabled())
        << "until the reels have stopped";
    // Makes 2.5 s since the press, by which time all three reels have stopped and can be compared.
    backend.play(1500ms);
    ann.shot();
    // The spin costs 0.01: 5 - 0.01 = 4.99.
    EXPECT_EQ(ann.text("rareslotswindow.tc_txt"), "4.99 TC");
    for (const std::string slot : {"slt1", "slt2", "slt3"}) {
        // Which items come up is left open; only the agreement of the three views counts.
        const std::string shown = reel(ann, "rareslotswindow." + slot);
        EXPECT_EQ(reel(bob, "room.band.rareslots_0.reels." + slot), shown) << slot;
        EXPECT_EQ(reel(ann, "room.band.rareslots_0.reels." + slot), shown) << slot;
    }
    // The machine's sounds come from its place in the room.
    EXPECT_EQ(bob.root().sounds.timesPlayed("rareslotstop"_sound), 3);
}

}  // namespace
}  // namespace pomvale::test
