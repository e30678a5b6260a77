/*
 * Draws a round button and turns pointer gestures into a held state, which sets its scale and
 * decides when letGo runs.
 */
#include "run/hud/touch_button.h"

#include <utility>

#include "ui/theme.h"

namespace pomvale::run {

TouchButton::TouchButton(Place place, Art icon, Color color, std::string label)
    : Node(std::move(place)),
      disc_(at("disc"), Drawing().circle({}, 36, {color.withAlpha(0.7), theme::kInk})),
      icon_(at("icon", 0, -7), std::move(icon), {38, 38}),
      label_(at("label", 0, 21), theme::kSmallLabel, std::move(label)) {
    cursor = Cursor::Hand;
    blocksPointer = true;
}

void TouchButton::handle(Gesture gesture) {
    if (gesture == Gesture::Press) held_ = true;
    const bool leaves = gesture == Gesture::Release || gesture == Gesture::Out;
    // The exchange clears held_ before letGo runs, so a Release that follows an Out does not run
    // it twice.
    if (leaves && std::exchange(held_, false) && letGo) letGo();
    setScale(held_ ? 0.92 : 1);
    Node::handle(gesture);
}

}  // namespace pomvale::run
