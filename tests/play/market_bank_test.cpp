/*
 * Opens a bank account with the assistant and uses the banking machines, checking the texts on the
 * screen and the notes owned afterwards. A player needs coins for the fee before the account is
 * opened, and the account before a machine accepts a PIN; the first test skips the account to see
 * the machine's answer. At a machine the PIN comes first, then a deposit or a withdrawal from the
 * account page.
 */
#include "protocol/rooms/market_bank.h"
#include "play/meeting_place.h"

namespace pomvale::test {
namespace {

namespace bank = protocol::market::bank;

/// Players at the banking machines of the market room.
class MarketBankPlay : public MeetingPlace {
protected:
    Seat& inBank(const std::string& name) { return inListedRoom(name, "bk_a"); }
    /// Asks the assistant, pays the fee and opens an account.
    void openAccount(Seat& seat, const std::string& pin) {
        // The assistant stands beyond the first view: walk towards it first.
        for (const Point feet : {Point{480, 470}, Point{640, 470}}) {
            // The view moves with the player, so a room point lies elsewhere on the stage after a
            // walk and is converted anew for each leg.
            const Point at = seat.get("room").toStage(feet);
            seat.hover(at);
            seat.frames(1);
            seat.click(at);
            backend.play(4s);
        }
        seat.hover(seat.centreOf("room.band.assistant_0"));
        seat.click("room.band.assistant_0");
        // Leaves time for the walk to the assistant, since the options are looked for right after.
        backend.play(8s);
        ASSERT_TRUE(seat.get("bankoptions").visible);
        seat.click("bankoptions.openacc_btn");
        backend.play(500ms);
        EXPECT_EQ(seat.text("bankoptions.body_txt"), "Choose a PIN of 4 digits.");
        seat.click("bankoptions.buy_btn");
        backend.play(500ms);
        seat.fill("bankoptions.pin_txt", pin);
        seat.click("bankoptions.continue_btn");
        backend.play(500ms);
        EXPECT_EQ(seat.text("bankoptions.body_txt"), "Your account is open. Here is your bank card.");
        EXPECT_TRUE(seat.get("bankoptions.card_disp").visible);
        seat.shot();
        seat.click("bankoptions.leave_btn");
        backend.play(500ms);
    }
    void typePin(Seat& seat, std::string_view pin) {
        // A PIN is judged without a confirming press, while an amount such as 25, typed through
        // here too, waits for the confirm button.
        for (const char digit : pin) {
            seat.click(std::string("bankingscreen.numpad.key") + digit);
            backend.frames(2);
        }
        backend.play(1s);
    }
};

TEST_F(MarketBankPlay, AMachineTriedWithoutAnAccountSaysWhereToOpenOne) {
    Seat& bob = inBank("bob");
    bob.hover(bob.centreOf("room.band.banking_0"));
    bob.click("room.band.banking_0");
    backend.play(5s);
    ASSERT_TRUE(bob.get("bankingscreen").visible);
    typePin(bob, "1234");
    EXPECT_EQ(bob.text("bankingscreen.error_txt"), "You have no bank account yet. The bank assistant opens one.");
}

TEST_F(MarketBankPlay, NotesDepositedShowTheirSumAsTheBalance) {
    backend.setCoins("ann", 500);
    backend.give("ann", "tradecash5", 2);
    backend.give("ann", "tradecash20");
    Seat& ann = inBank("ann");
    openAccount(ann, "2468");

    ann.hover(ann.centreOf("room.band.banking_3"));
    ann.click("room.band.banking_3");
    backend.play(5s);
    ASSERT_TRUE(ann.get("bankingscreen").visible);

    // A wrong PIN is refused, and the entry starts again.
    typePin(ann, "1111");
    EXPECT_EQ(ann.text("bankingscreen.error_txt"), "Wrong PIN.");
    // The entry needs this time to return to four blanks before the right PIN is typed.
    backend.play(2s);
    EXPECT_EQ(ann.text("bankingscreen.pinfield"), "_ _ _ _");

    typePin(ann, "2468");
    EXPECT_EQ(ann.text("bankingscreen.welcome_txt"), "HELLO ANN");
    EXPECT_EQ(ann.text("bankingscreen.balance_txt"), "YOUR BALANCE: 0");
    // No amount is entered: the deposit takes all the notes, 2 x 5 + 20 = 30 TC.
    ann.click("bankingscreen.dpbtn");
    backend.frames(2);
    ann.click("bankingscreen.conbtn");
    backend.play(1s);
    EXPECT_EQ(ann.text("bankingscreen.state_txt"), "You deposited 30 TC.");
    backend.play(3s);
    ann.shot();
    EXPECT_EQ(ann.text("bankingscreen.balance_txt"), "YOUR BALANCE: 30");

    // 25 TC can be paid in two ways only, and each shows once.
    ann.click("bankingscreen.wdbtn");
    backend.frames(2);
    typePin(ann, "25");
    ann.click("bankingscreen.conbtn");
    backend.play(1s);
    EXPECT_EQ(ann.text("bankingscreen.opt1btn"), "1 x 20 TC + 1 x 5 TC");
    EXPECT_EQ(ann.text("bankingscreen.opt2btn"), "5 x 5 TC");
    EXPECT_FALSE(ann.shows("bankingscreen.opt3btn"));
    ann.click("bankingscreen.opt2btn");
    backend.play(5s);
    EXPECT_EQ(ann.text("bankingscreen.balance_txt"), "YOUR BALANCE: 5");
    // Both old 5 TC notes went into the bank, so the five held now all come from the withdrawal,
    // and 30 - 25 leaves the balance of 5.
    EXPECT_EQ(backend.dump("ann")["items"]["tradecash5"].integer(), 5);

    ann.click("bankingscreen.leave_btn");
    backend.play(1s);
    EXPECT_FALSE(ann.get("bankingscreen").visible);
}

}  // namespace
}  // namespace pomvale::test
