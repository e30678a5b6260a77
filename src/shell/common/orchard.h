#pragma once

#include "platform/display/stage.h"

namespace pomvale::shell {

/// The still landscape behind the screens that have no world of their own. The ground begins at y 385.
class Orchard : public Node {
public:
    using Node::Node;

    void paint(Canvas& canvas) const override {
        canvas.draw(sky_);
        canvas.draw(hills_);
        for (double left = 0; left < kStageWidth; left += floor_.bounds().width) {
            canvas.draw(floor_, Transform::moving({left, 0}));
        }
    }

private:
    Art sky_ = "backgrounds/default/sky"_art;
    Art hills_ = "backgrounds/default/strip"_art;
    Art floor_ = "run/floor"_art;
};

}  // namespace pomvale::shell
