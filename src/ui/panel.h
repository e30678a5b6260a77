#pragma once

#include "platform/display/picture.h"
#include "platform/text/text.h"
#include "ui/theme.h"

namespace pomvale::ui {

/// A rounded card centred on its position. It keeps the pointer from what lies beneath.
class Panel : public Node {
public:
    Panel(Place place, Size size, Paint paint = theme::kPanel, double radius = theme::kRadius);

    const Rect& box() const { return box_; }
    void setPaint(Paint paint);
    void paint(Canvas& canvas) const override { canvas.draw(face_); }

private:
    Rect box_;
    double radius_;
    Drawing face_;
};

/// Darkens the whole stage and keeps the pointer from it. Its parent must be neither scaled nor turned.
class Cover : public Node {
public:
    explicit Cover(Place place, Color color = theme::kCover);

    void paint(Canvas& canvas) const override;

private:
    Color color_;
};

/// A capsule with an icon and a figure, such as the coin balance. Centred on its position.
class Pill : public Panel {
public:
    Pill(Place place, double width, Art icon = "ui/coin"_art, std::string textName = "txt");

    Picture icon;
    Text txt;
};

/// A capsule that fills from the left. Centred on its position.
class ProgressBar : public Node {
public:
    ProgressBar(Place place, Size size, Color color = theme::kSecond);

    /// From 0 to 1. It can be tweened.
    double fraction = 0;

    void paint(Canvas& canvas) const override;

private:
    Rect box_;
    Color color_;
};

/// Shows that something is being waited for. It costs nothing while it is hidden.
class Spinner : public Node {
public:
    explicit Spinner(Place place, double radius = 12);

    void paint(Canvas& canvas) const override;

private:
    double radius_;
    mutable Timer nextFrame_;
};

}  // namespace pomvale::ui
