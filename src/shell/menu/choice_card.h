/*
 * Draws a card whose picture and texts hang on `face_`, so that moving this one node shifts them
 * together when the button's state changes.
 */
#pragma once

#include "ui/button.h"

namespace pomvale::shell {

/// One of a window's few big choices: a picture on a colour, its name, and a line on what it is.
class ChoiceCard : public ui::Pressable {
public:
    static constexpr Size kSize{124, 160};

    ChoiceCard(Place place, Art art, Color color, std::string name, std::string about)
        : Pressable(std::move(place)),
          color_(color),
          picture_(face_.at("", 0, -33), std::move(art), {68, 68}),
          name_(face_.at("label", 0, 27), theme::kCardHeading, std::move(name), {.width = kSize.width - 12}),
          about_(face_.at("about", 0, 55), theme::kCaption, std::move(about),
                 {.width = kSize.width - 14, .wrap = true}) {
        // Fixed to the card and not to `face_`, so the area that takes the pointer stays put while
        // the face moves.
        hitArea = Rect::centred(kSize);
    }

    void paint(Canvas& canvas) const override {
        // Centred on the face, so the painted box follows its offset. At rest the box starts at y
        // -80 and the coloured panel runs from -74 to 10, behind the picture at -33.
        const Rect box = Rect::centred(kSize, face_.position());
        const Rect panel{box.x + 6, box.y + 6, box.width - 12, 84};
        canvas.draw(Drawing()
                        .roundRect(box, theme::kRadius, {theme::kWhite, theme::kInk})
                        .roundRect(panel, theme::kSmallRadius, {.fill = faceColor(color_)})
                        .circle(panel.centre(), 37, {.fill = theme::kWhite.withAlpha(0.45)}));
    }

private:
    void stateChanged() override {
        face_.y = 2 * faceOffset();
        const double scale = state() == State::Hover ? 1.12 : 1;
        picture_.tween({{picture_.scaleX, scale}, {picture_.scaleY, scale}}, 200ms, {.ease = easeOutBack});
    }

    Color color_;
    // Must come before the picture and texts, whose places are made from it.
    Node face_{at("")};
    Picture picture_;
    Text name_;
    Text about_;
};

}  // namespace pomvale::shell
