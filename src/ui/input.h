#pragma once

#include "platform/text/text.h"
#include "platform/text/text_field.h"
#include "ui/theme.h"

namespace pomvale::ui {

struct InputLook {
    Size size{180, 28};
    /// Shown while the field is empty.
    std::string hint;
    /// For a field on the night colour, such as a chat's.
    bool night = false;
};

/// A framed text field, centred on its position.
class Input : public TextField {
public:
    explicit Input(Place place, InputLook look = {}, FieldRules rules = {});

    void paint(Canvas& canvas) const override;

private:
    Rect frame_;
    bool night_;
    TextLayout hint_;
    Point hintAt_;
};

}  // namespace pomvale::ui
