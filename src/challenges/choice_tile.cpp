/*
 * Lays out a pressable card in proportion to its size, and draws it to match the state of the
 * pointer.
 */
#include "challenges/choice_tile.h"

#include "platform/display/canvas.h"

namespace pomvale::challenges {

// Heights count from the top of the box, so `box_` must stay declared before the parts that read
// it. A tile of 156 by 124 has its top at -62, its caption at 12.4 and its value at 39.68.
ChoiceTile::ChoiceTile(Place place, Size size, Art icon, std::string caption, std::string valueName)
    : Pressable(std::move(place)),
      box_(Rect::centred(size)),
      icon_(at("icon", 0, box_.y + size.height * 0.3), std::move(icon), {size.height * 0.4, size.height * 0.4}),
      caption_(at("caption", 0, box_.y + size.height * 0.6), theme::kBody, std::move(caption),
               {.width = size.width - 12}),
      value(at(std::move(valueName), 0, box_.y + size.height * 0.82), theme::kHeading.colored(theme::kAction), "",
            {.width = size.width - 12}) {
    hitArea = box_;
}

void ChoiceTile::paint(Canvas& canvas) const {
    using namespace theme;
    const bool lit = state() == State::Hover || state() == State::Pressed;
    const Color face = state() == State::Pressed ? kPaperShade : lit ? kWhite : kPaper;
    Drawing drawing;
    // The shadow is drawn first, 3 down. A pressed face moves down by 2, which leaves 1 of it
    // showing, while the hit area stays put.
    drawing.roundRect(box_.moved(0, 3), kRadius, {kPaperShade, kPaperShade, 0});
    drawing.roundRect(state() == State::Pressed ? box_.moved(0, 2) : box_, kRadius,
                      {face, lit ? kAction : kInk, lit ? kOutline + 1 : kOutline});
    canvas.draw(drawing, {}, state() == State::Dimmed ? kDimmedAlpha : 1);
}

}  // namespace pomvale::challenges
