// A game at a market slot machine that asks for spins faster than the machine turns.

#include "play/market_games_playground.h"
#include "protocol/rooms/market_bank.h"

namespace pomvale::test {
namespace {

using HostileSlotsPlayer = MarketGamesPlay;

TEST_F(HostileSlotsPlayer, SpinsComeNoFasterThanTheMachineTurns) {
    openAccount("eve", 100);
    Seat& eve = inRoom("eve", "mr_a");
    eve.click("uibar.chatlog_btn");
    press(eve, "rareslots_0");
    backend.play(5s);
    ASSERT_TRUE(eve.shows("rareslotswindow"));
    backend.play(1s);

    // 500 spins asked within 2 s: the reels stop 1450 ms after a spin, so two are spun.
    for (int asked = 0; asked < 500; ++asked) {
        eve.root().features.market.sendOnRoom(protocol::market::bank::kSpin());
        if (asked % 25 == 0) backend.frames(3);
    }
    backend.play(500ms);
    EXPECT_EQ(eve.text("rareslotswindow.tc_txt"), "99.98 TC");
}

}  // namespace
}  // namespace pomvale::test
