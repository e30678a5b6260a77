/*
 * Gives a text field a frame, colours that follow its focus and look, and a hint. The editable
 * area is the frame less its padding, and the hint is laid out once at construction, then drawn
 * whenever the text is empty.
 */
#include "ui/input.h"

namespace pomvale::ui {
namespace {

constexpr Size kPadding{9, 4};

// Padding comes off both sides, so a frame of 180 by 28 leaves 162 by 20.
Size textRoom(Size frame) {
    return {frame.width - 2 * kPadding.width, frame.height - 2 * kPadding.height};
}

TextStyle styleOf(const InputLook& look) {
    return look.night ? theme::kChat : theme::kBody.left();
}

}  // namespace

Input::Input(Place place, InputLook look, FieldRules rules)
    : TextField(std::move(place), textRoom(look.size), styleOf(look),
                look.night ? theme::kSecond.withAlpha(0.6) : theme::kSelection, rules),
      frame_(Rect::centred(look.size)),
      night_(look.night) {
    hitArea = frame_;
    const TextRun hint{.text = look.hint, .color = theme::kMuted.mixed(theme::kWhite, 0.3)};
    hint_ = layOutText({&hint, 1}, styleOf(look));
    // The frame is centred on the origin, so half the hint's height above 0 centres it in a
    // single-line field. A wrapping field starts its hint at the top padding.
    hintAt_ = {frame_.x + kPadding.width, rules.wrap ? frame_.y + kPadding.height : -hint_.size.height / 2};
}

void Input::paint(Canvas& canvas) const {
    const Color fill = night_ ? theme::kNightDeep : editable ? theme::kWhite : theme::kPaperShade;
    const Color edge = focused() ? theme::kAction : night_ ? theme::kNightDeep : theme::kInk;
    canvas.draw(Drawing().roundRect(frame_, theme::kSmallRadius, {fill, edge}));
    if (text().empty()) canvas.draw(hint_.lines.front().art, Transform::moving(hintAt_));
}

}  // namespace pomvale::ui
