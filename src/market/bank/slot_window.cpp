#include "market/bank/slot_window.h"

#include "catalog/market_slots.h"
#include "market/bank/trade_cash.h"
#include "protocol/rooms/market_bank.h"

namespace pomvale::market {
namespace {

using namespace std::chrono_literals;

/// From the room's word of a spin: the reels start, stop one after another, and then a win shows.
constexpr Millis kReelsStart = 250ms, kWinCheck = 1700ms, kUsableAgain = 1500ms;
constexpr std::array<Millis, 3> kReelStops{650ms, 1050ms, 1450ms};
/// How far a turning reel jumps, and how far below its rest a stopped one lands.
constexpr double kJitter = 8, kLanding = 9;

}  // namespace

SlotWindow::SlotWindow(Place place) : Panel(std::move(place), {250, 150}, theme::kPanel, theme::kSmallRadius) {
    reels = {&slt1, &slt2, &slt3};
    for (std::size_t i = 0; i < reels.size(); ++i) org_y_[i] = reels[i]->y;
    win_txt.visible = false;
    blocksPointer = true;
    spin_btn.onClick([this] { reqSpinSlots(); });
    leave_btn.onClick([this] {
        if (onLeave) onLeave();
    });
    reset(0);
}

void SlotWindow::reset(int machine) {
    reel_ = catalog::market::reelOf(machine);
    title_txt.setText(machine >= catalog::market::kFirstGoldSlot ? "Gold slot machine" : "Slot machine");
    cbal_.reset();
    tc_txt.setText(tradeCashLabel(cbal_));
    win_txt.visible = false;
    ++spinNumber_;
    turning_ = {};
    for (std::size_t i = 0; i < reels.size(); ++i) {
        reels[i]->setItem(std::string(reel_[i % reel_.size()]));
        reels[i]->y = org_y_[i];
    }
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
    // Every timer below keeps this spin's own results and number.
    const int spin = ++spinNumber_;
    win_txt.visible = false;
    after(kReelsStart, [this, spin] {
        if (spin != spinNumber_) return;
        turning_ = {true, true, true};
        reelStep_ = eachFrame([this] { turnReels(); });
    });
    for (std::size_t k = 0; k < results.size(); ++k) {
        after(kReelStops[k], [this, spin, k, item = results[k]] {
            if (spin != spinNumber_) return;
            turning_[k] = false;
            reels[k]->setItem(item);
            reels[k]->y = org_y_[k] + kLanding;
        });
    }
    after(kWinCheck, [this, results] { win_txt.visible = results[0] == results[1] && results[1] == results[2]; });
    if (own) after(kUsableAgain, [this] { reactivate(); });
}

void SlotWindow::turnReels() {
    for (std::size_t k = 0; k < reels.size(); ++k) {
        if (turning_[k] && random) {
            const auto pick = static_cast<std::size_t>(random->between(0, static_cast<double>(reel_.size())));
            reels[k]->setItem(std::string(reel_[std::min(pick, reel_.size() - 1)]));
            reels[k]->y = org_y_[k] + random->between(-kJitter, kJitter);
        } else {
            reels[k]->y += (org_y_[k] - reels[k]->y) / 3;
        }
    }
}

}  // namespace pomvale::market
