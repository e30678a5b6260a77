#pragma once

#include "figure/figure.h"

namespace pomvale::figure {

/// A figure's head and shoulders in a square centred on its position, for cards and rows.
class Portrait : public Node {
public:
    Portrait(Place place, double size) : Node(std::move(place)) {
        const double scale = size / kView.width;
        clip = Rect::centred({size, size});
        stick.holdsItem = false;
        stick.setScale(scale);
        stick.moveTo(kView.centre() * -scale);
    }

    Figure stick{at("stick")};

private:
    /// In figure units; it leaves room for a hat.
    static constexpr Rect kView = Rect::centred({76, 76}, {2, -62});
};

}  // namespace pomvale::figure
