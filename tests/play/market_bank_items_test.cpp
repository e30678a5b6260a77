#include "play/market_games_playground.h"

namespace pomvale::test {
namespace {

/// Items kept in the bank and taken back out at a banking machine.
class MarketBankItemsPlay : public MarketGamesPlay {
protected:
    Seat& atMachine(const std::string& name) {
        Seat& seat = inRoom(name, "bk_a");
        press(seat, "banking_3");
        backend.play(5s);
        for (const char digit : std::string_view("1234")) {
            seat.click(std::string("bankingscreen.numpad.key") + digit);
            backend.frames(2);
        }
        backend.play(1s);
        return seat;
    }
    /// Picks an item from the picker that the room asked for, and enters how many.
    void pickAndConfirm(Seat& seat, const std::string& item, char count) {
        backend.play(1s);
        seat.click("items_table.cont." + item);
        backend.play(500ms);
        seat.click(std::string("bankingscreen.numpad.key") + count);
        backend.frames(2);
        seat.click("bankingscreen.conbtn");
        backend.play(4s);
    }
};

TEST_F(MarketBankItemsPlay, ABankedItemIsTakenBackOutThroughTheWithdrawPicker) {
    backend.give("ann", "fez", 2);
    openAccount("ann", 0);
    Seat& ann = atMachine("ann");
    ASSERT_EQ(ann.text("bankingscreen.welcome_txt"), "HELLO ANN");

    ann.click("bankingscreen.itemdpbtn");
    pickAndConfirm(ann, "fez", '2');
    EXPECT_EQ(ann.text("bankingscreen.itemall_txt"), "TOTAL ITEMS IN BANK : 2/20");
    EXPECT_FALSE(backend.dump("ann")["items"].has("fez"));

    // Closing the picker asks nothing and leaves the account page.
    ann.click("bankingscreen.itemwdbtn");
    backend.play(1s);
    ASSERT_TRUE(ann.shows("items_table"));
    ann.click("items_table.close_btn");
    backend.play(1s);
    EXPECT_EQ(ann.text("bankingscreen.welcome_txt"), "HELLO ANN");
    EXPECT_FALSE(ann.shows("bankingscreen.amount_txt"));

    ann.click("bankingscreen.itemwdbtn");
    pickAndConfirm(ann, "fez", '1');
    ann.shot();
    EXPECT_EQ(ann.text("bankingscreen.itemall_txt"), "TOTAL ITEMS IN BANK : 1/20");
    EXPECT_EQ(backend.dump("ann")["items"]["fez"].integer(), 1);
}

}  // namespace
}  // namespace pomvale::test
