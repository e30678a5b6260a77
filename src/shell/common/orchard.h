#pragma once

#include "platform/display/stage.h"
#include "ui/theme.h"

namespace pomvale::shell {

/// The still landscape behind the screens that have no world of their own.
class Orchard : public Node {
public:
    static constexpr double kGroundY = 385;

    /// The ground may begin higher up than in a run, with more soil beneath it.
    explicit Orchard(Place place, double groundY = kGroundY) : Node(std::move(place)), rise_(kGroundY - groundY) {}

    void paint(Canvas& canvas) const override {
        canvas.draw(sky_);
        canvas.draw(hills_, Transform::moving({0, -rise_}));
        if (rise_ > 0)
            canvas.draw(Drawing().rect({0, kStageHeight - rise_, kStageWidth, rise_}, {.fill = theme::kDeepSoil}));
        for (double left = 0; left < kStageWidth; left += floor_.bounds().width) {
            canvas.draw(floor_, Transform::moving({left, -rise_}));
        }
    }

private:
    /// The colour of the floor picture's lower edge.

    double rise_;
    Art sky_ = "backgrounds/default/sky"_art;
    Art hills_ = "backgrounds/default/strip"_art;
    Art floor_ = "run/floor"_art;
};

}  // namespace pomvale::shell
