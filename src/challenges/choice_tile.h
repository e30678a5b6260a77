#pragma once

#include "platform/display/picture.h"
#include "platform/text/text.h"
#include "ui/button.h"

namespace pomvale::challenges {

/// A big card to press, with a picture, a caption and a value: one of the kinds of challenge, or of daily challenge.
class ChoiceTile : public ui::Pressable {
public:
    ChoiceTile(Place place, Size size, Art icon, std::string caption, std::string valueName = "value_txt");

    void setIcon(Art icon) { icon_.art = std::move(icon); }
    void paint(Canvas& canvas) const override;

private:
    Rect box_;
    Picture icon_;
    Text caption_;

public:
    Text value;
};

}  // namespace pomvale::challenges
