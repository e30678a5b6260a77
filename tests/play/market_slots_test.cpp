#include "play/meeting_place.h"

namespace pomvale::test {
namespace {

/// Players at the market room's slot machines.
class MarketSlotsPlay : public MeetingPlace {
protected:
    Seat& inMarket(const std::string& name) {
        Seat& seat = join(name);
        openRoomList(seat);
        seat.click("cmc.mr_a");
        backend.settle();
        backend.play(500ms);
        return seat;
    }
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

}  // namespace
}  // namespace pomvale::test
