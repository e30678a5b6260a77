#pragma once

#include "ui/button.h"
#include "ui/panel.h"

namespace pomvale::ui {

struct WindowLook {
    std::string title;
    Size size{320, 240};
    Color color = theme::kSecond;
    /// The instance name of the cross in the title bar; a window without a name for it has none.
    std::string closeName = "close";
    /// Darkens the stage behind the window and keeps the pointer from it.
    bool cover = false;
};

/// A paper window with a title bar, centred on its position. The bar takes the top `kBarHeight` units of `box()`, and
/// `body()` is the rest. Its cross removes it, unless `close` is given another handler.
class Window : public Node {
public:
    static constexpr double kBarHeight = 40;

    Window(Place place, WindowLook look);

    const Rect& box() const { return box_; }
    Rect body() const { return {box_.x, box_.y + kBarHeight, box_.width, box_.height - kBarHeight}; }
    /// The middle of the title bar.
    double barY() const { return box_.y + kBarHeight / 2; }
    /// The title bar with its cross.
    Rect bar() const { return {box_.x, box_.y, box_.width, kBarHeight}; }
    /// It is modal: it shades the stage behind it.
    bool covers() const { return cover_; }

    void paint(Canvas& canvas) const override;

private:
    Rect box_;
    bool cover_;
    Drawing frame_;

public:
    Text title;
    CloseButton close;
};

}  // namespace pomvale::ui
