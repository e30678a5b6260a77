#include "market/bank/machine_reels.h"

#include "catalog/market_slots.h"
#include "ui/theme.h"

namespace pomvale::market {
namespace {

using namespace std::chrono_literals;

constexpr double kLeverPull = 70;
constexpr Millis kLeverDown = 150ms, kLeverUp = 350ms;
/// The light changes every so many frames, faster while it shows a win, which it does for two seconds.
constexpr int kBlinkFrames = 25, kWinBlinkFrames = 4, kWinFrames = 60;
constexpr double kLightRadius = 2.6;

}  // namespace

MachineReels::MachineReels(Place place, int machine, Random& random)
    : Node(std::move(place)), frame_(static_cast<int>(random.between(0, 50))) {
    pointerEnabled = false;
    for (Node* child : children()) child->pointerEnabled = false;
    reels_.random = &random;
    reels_.setPictures(catalog::market::reelOf(machine));
    reels_.onWin = [this] { winFrames_ = kWinFrames; };
    // The machines' lights do not blink in step.
    eachFrame([this] { blink(); });
    blink();
}

void MachineReels::spin(const std::array<std::string, 3>& results) {
    lever.stopTween(lever.rotation);
    lever.tween({{lever.rotation, kLeverPull}}, kLeverDown, {.done = [this] {
                    lever.tween({{lever.rotation, 0}}, kLeverUp);
                }});
    reels_.spin(results);
}

void MachineReels::blink() {
    ++frame_;
    const bool win = winFrames_ > 0;
    if (win) --winFrames_;
    const bool lit = (frame_ / (win ? kWinBlinkFrames : kBlinkFrames)) % 2 == 0;
    const Color color = win ? (lit ? theme::kCoin : theme::kWhite) : (lit ? theme::kDanger : theme::kDimDanger);
    animlabel.drawing = Drawing{}.circle({0, 0}, kLightRadius, {color, theme::kInk, 1});
}

}  // namespace pomvale::market
