#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "figure/item_picture.h"
#include "market/bank/reel_set.h"
#include "rules/random.h"
#include "ui/button.h"
#include "ui/panel.h"

// The window of a slot machine of the market room: its three reels, the spin and leave buttons and the player's
// trade cash. The room decides each spin; the window turns the reels on a fixed schedule and shows a win.
namespace pomvale::market {

class SlotWindow : public ui::Panel {
public:
    explicit SlotWindow(Place place);

    /// The chance that picks the pictures of turning reels.
    void setRandom(Random& random) { reels_.random = &random; }

    /// Called for a spin that may go out, and for the leave button.
    std::function<void()> onSpin, onLeave;
    /// Called with the alert for a balance too small to spin.
    std::function<void(const std::string&)> onRefused;

    /// A fresh visit to the machine: the balance unknown, the spin usable.
    void reset(int machine);
    void updateBalance(double balance);
    /// The room's results of a spin at this window's machine. `own` for the window's own spin, which makes the spin
    /// usable again.
    void showSpin(const std::array<std::string, 3>& results, bool own);
    void reactivate();
    const std::optional<double>& balance() const { return cbal_; }

    Text title_txt{at("title_txt", 0, -62), theme::kScreenLabel, "Slot machine"};
    ui::Panel reels_bg{at("reels_bg", 0, -14), {186, 64}, {theme::kNightDeep, theme::kInk, 2}, theme::kSmallRadius};
    std::array<figure::outfit_disp*, 3> reels{};
    figure::outfit_disp slt1{at("slt1", -60, -14), 52};
    figure::outfit_disp slt2{at("slt2", 0, -14), 52};
    figure::outfit_disp slt3{at("slt3", 60, -14), 52};
    Text win_txt{at("win_txt", 0, 30), theme::kShowcaseLabel.colored(theme::kCoin), "WIN!"};
    Text tc_txt{at("tc_txt", -70, 52), theme::kTagLabel.left(), "?"};
    ui::Button spin_btn{at("spin_btn", 26, 52), "Spin", {.size = {64, 26}}};
    ui::Button leave_btn{at("leave_btn", 88, 52), "Leave", {.size = {52, 26}, .color = theme::kSecond}};

private:
    void reqSpinSlots();

    std::optional<double> cbal_;
    ReelSet reels_{*this, {&slt1, &slt2, &slt3}, 52};
};

}  // namespace pomvale::market
