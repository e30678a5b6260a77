#pragma once

#include "ui/button.h"

namespace pomvale::ui {

/// A vertical scroll bar that hangs from its position. While `bar` is dragged it reports, every frame, how far down
/// the track it is.
class scrollbarcopy2_1102 : public Node {
public:
    static constexpr double kWidth = 10;

    class Thumb : public Pressable {
    public:
        using Pressable::Pressable;
        void paint(Canvas& canvas) const override;

        double height = 40;
    };

    scrollbarcopy2_1102(Place place, double height);

    /// From 0 at the top to 1 at the bottom.
    std::function<void(double fraction)> cb;

    /// Moves the bar without reporting it, and sizes it to the share of the content that is in view.
    void show(double fraction, double shareInView);
    void setHeight(double height);

    Shape pad;
    Thumb bar{at("bar")};

private:
    void startDrag(double offY);
    double travel() const { return height_ - bar.height; }

    double height_;
    Timer drag_;
};

}  // namespace pomvale::ui
