#pragma once

#include "figure/item_picture.h"

namespace pomvale::items {

/// An item's picture on a square tile. Animate `item_disp`: the tile, and with it the place to click, stays still.
class ItemCell : public Node {
public:
    /// The side of a cell at scale 1, with the gap to its neighbours.
    static constexpr double kSide = 34;

    /// The picture fills the tile when `item_disp` has the scale `restScale`.
    explicit ItemCell(Place place, std::string id = "", double restScale = 1);
    /// A cell whose side is `side`.
    ItemCell(Place place, double side, std::string id = "");

    const std::string& item() const { return item_disp.item_name(); }
    /// Lights the tile up.
    bool chosen = false;

    void paint(Canvas& canvas) const override;
    int currentFrame() const override { return chosen ? 2 : 1; }

    figure::outfit_disp item_disp;

protected:
    /// Tweens the picture.
    void pose(double scale, double turn, Millis duration);
};

}  // namespace pomvale::items
