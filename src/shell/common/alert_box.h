#pragma once

#include "platform/display/stage.h"
#include "ui/panel.h"
#include "ui/scroll_view.h"

namespace pomvale::shell {

/// The message box. Boxes stack, and nothing beneath one is held back.
class alert_mc : public Node {
public:
    alert_mc(Place place, const std::string& text) : Node(std::move(place)) {
        inner.alert_txt.setText(text);
        inner.ok_btn.onRelease([this] { remove(); });
        // The press that raised the box must not close it unread by ending on the button.
        inner.ok_btn.pointerEnabled = !stage().pointerDown();
        stage().released.connect(*this, [this](const PointerEvent&) { inner.ok_btn.pointerEnabled = true; });
    }

    /// Shades the stage behind it, as the modal windows do; the pointer still reaches what is beneath.
    void paint(Canvas& canvas) const override {
        canvas.draw(Drawing().rect(kStageRect, {.fill = theme::kCover}), stageTransform().inverse());
    }

    struct a_inner_1109 : ui::Panel {
        explicit a_inner_1109(Place place) : Panel(std::move(place), {290, 150}) {}

        ui::TextArea alert_txt{at("alert_txt", -135, -64), {270, 86}, theme::kMessage, true};
        ui::Button ok_btn{at("ok_btn", 0, 46), "OK"};
    };

    Shape shadow{at(""), Drawing().roundRect(Rect::centred({298, 156}, {0, 3}), 16, {.fill = theme::kCover})};
    a_inner_1109 inner{at("inner")};
};

}  // namespace pomvale::shell
