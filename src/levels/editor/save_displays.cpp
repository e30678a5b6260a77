/*
 * Sets and paints the look of a save slot. The visibility of the save picture doubles as the
 * occupied flag, so showSave also changes the color of the card and removes its free mark.
 */
#include "levels/editor/save_displays.h"

#include <fmt/core.h>

#include "platform/core/calendar.h"

namespace pomvale::levels {

saveslot_958::saveslot_958(Place place, double width) : Pressable(std::move(place)), box_(Rect::centred({width, 32})) {
    hitArea = box_;
    savesym.visible = loadgr.visible = saved.visible = false;
    // Gives the card its first alpha; the qualified name makes plain that no override is called
    // from a constructor.
    saveslot_958::stateChanged();
}

void saveslot_958::stateChanged() {
    alpha = state() == State::Dimmed ? 0.4 : state() == State::Rest && !loadgr.visible ? 0.8 : 1;
}

void saveslot_958::setBusy(bool busy) {
    loadgr.visible = busy;
    // Being busy is not part of the button's state, so the alpha has to be worked out again here.
    stateChanged();
}

void saveslot_958::showSave(int index, double ts) {
    savesym.visible = true;
    label_txt.setText(fmt::format("Slot {} ({})", index + 1, monthDayAndTime(ts)));
}

void saveslot_958::paint(Canvas& canvas) const {
    const bool lit = state() == State::Hover || state() == State::Pressed;
    const Paint face{faceColor(occupied() ? theme::kCell : theme::kWhite), lit ? theme::kAction : theme::kInk,
                     lit ? theme::kOutline : theme::kThinOutline};
    canvas.draw(Drawing().roundRect(box_, theme::kSmallRadius, face));
    if (!occupied()) canvas.draw("levels/free_slot"_art, Transform::moving(savesym.position()));
}

}  // namespace pomvale::levels
