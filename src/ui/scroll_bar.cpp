/*
 * Turns pointer drags into a fraction of the track. A press on the bar or the pad starts a step
 * that runs each frame until the stage reports a release, wherever the pointer is by then.
 */
#include "ui/scroll_bar.h"

#include "platform/display/stage.h"

namespace pomvale::ui {
namespace {

constexpr double kShortestBar = 22;

Rect strip(double height) {
    return {-scrollbarcopy2_1102::kWidth / 2, 0, scrollbarcopy2_1102::kWidth, height};
}

}  // namespace

void scrollbarcopy2_1102::Thumb::paint(Canvas& canvas) const {
    canvas.draw(
        Drawing().roundRect(strip(height), kWidth / 2, {faceColor(theme::kAction), theme::kInk, theme::kThinOutline}));
}

scrollbarcopy2_1102::scrollbarcopy2_1102(Place place, double height)
    : Node(std::move(place)),
      pad(at("pad"), Drawing().roundRect(strip(height), kWidth / 2, {.fill = theme::kMuted.withAlpha(0.22)})),
      height_(height) {
    // The offset keeps the grabbed point of the bar under the pointer. A press on the pad centres
    // the bar there instead: with a bar of 40, pressing at 100 puts its top at 80.
    bar.onPress([this] { startDrag(bar.y - pointer().y); });
    pad.onPress([this] { startDrag(-bar.height / 2); });
    stage().released.connect(*this, [this](const PointerEvent&) { drag_.cancel(); });
}

void scrollbarcopy2_1102::startDrag(double offY) {
    drag_.cancel();
    drag_ = eachFrame([this, offY] {
        // A bar as long as its track cannot move, and the division below would be by zero.
        if (travel() <= 0) return;
        bar.y = std::clamp(pointer().y + offY, 0.0, travel());
        if (cb) cb(bar.y / travel());
    });
}

void scrollbarcopy2_1102::setHeight(double height) {
    height_ = height;
    pad.drawing = Drawing().roundRect(strip(height), kWidth / 2, {.fill = theme::kMuted.withAlpha(0.22)});
}

void scrollbarcopy2_1102::show(double fraction, double shareInView) {
    // The height must be set before the position, because travel() depends on it. On a track of
    // 200, a share of 0.25 gives 50 and a travel of 150, so fraction 0.5 puts the bar at 75.
    bar.height = std::min(height_, std::max(kShortestBar, height_ * shareInView));
    bar.y = fraction * travel();
}

}  // namespace pomvale::ui
