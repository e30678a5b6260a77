/*
 * Runs the player's side of a slot machine: a press of the spin button goes out through onSpin, or
 * is refused when the known balance is too small, and showSpin() later turns the reels to the
 * room's results. The button is disabled once a request leaves and comes back 1500 ms after the
 * own results, or at the next reset().
 */
#include "market/bank/slot_window.h"

#include "catalog/market_slots.h"
#include "market/bank/trade_cash.h"
#include "protocol/rooms/market_bank.h"

namespace pomvale::market {
namespace {

using namespace std::chrono_literals;

/// The own spin is usable again this long after the room's word of the last.
constexpr Millis kUsableAgain = 1500ms;

}  // namespace

SlotWindow::SlotWindow(Place place) : Panel(std::move(place), {250, 150}, theme::kPanel, theme::kSmallRadius) {
    reels = {&slt1, &slt2, &slt3};
    win_txt.visible = false;
    blocksPointer = true;
    spin_btn.onClick([this] { reqSpinSlots(); });
    leave_btn.onClick([this] {
        if (onLeave) onLeave();
    });
    reels_.onWin = [this] { win_txt.visible = true; };
    reset(0);
}

void SlotWindow::reset(int machine) {
    title_txt.setText(machine >= catalog::market::kFirstGoldSlot ? "Gold slot machine" : "Slot machine");
    cbal_.reset();
    tc_txt.setText(tradeCashLabel(cbal_));
    win_txt.visible = false;
    // Also stops a spin left from the previous visit, so its win cannot show in this one.
    reels_.setPictures(catalog::market::reelOf(machine));
    reactivate();
}

void SlotWindow::updateBalance(double balance) {
    cbal_ = balance;
    tc_txt.setText(tradeCashLabel(cbal_));
}

void SlotWindow::reactivate() {
    spin_btn.setEnabled(true);
}

void SlotWindow::reqSpinSlots() {
    // An unknown balance does not count as too small: the room decides.
    if (cbal_ && *cbal_ + 1e-9 < protocol::market::bank::kSpinCost) {
        if (onRefused) onRefused(std::string(protocol::market::bank::kNotEnoughText));
        return;
    }
    if (onSpin) onSpin();
    spin_btn.setEnabled(false);
}

void SlotWindow::showSpin(const std::array<std::string, 3>& results, bool own) {
    // Takes down the last win's sign; reels_ raises it again through onWin, 1700 ms into the spin,
    // if three are alike.
    win_txt.visible = false;
    reels_.spin(results);
    if (own) after(kUsableAgain, [this] { reactivate(); });
}

}  // namespace pomvale::market
