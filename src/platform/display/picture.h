#pragma once

#include "platform/display/node.h"

namespace pomvale {

/// Shows one picture: at its own size with its anchor on the node's position, or centred and fitted into a box.
class Picture : public Node {
public:
    explicit Picture(Place place, Art art = {}) : Node(std::move(place)), art(std::move(art)) {}
    Picture(Place place, Art art, Size box) : Node(std::move(place)), art(std::move(art)), box_(box) {}

    Art art;

    void paint(Canvas& canvas) const override {
        if (art) canvas.draw(art, box_ ? Transform::fitting(art.bounds(), Rect::centred(*box_)) : Transform{});
    }

private:
    std::optional<Size> box_;
};

/// Shows a vector drawing.
class Shape : public Node {
public:
    explicit Shape(Place place, Drawing drawing = {}) : Node(std::move(place)), drawing(std::move(drawing)) {}

    Drawing drawing;

    void paint(Canvas& canvas) const override { canvas.draw(drawing); }
};

}  // namespace pomvale
