#pragma once

#include "figure/item_picture.h"
#include "ui/panel.h"

namespace pomvale::marketplace::deal {

/// One cell of a counter-offer, centred on its position: a pale tile, and the item's picture with its count badge on
/// it. Frame 1 is the empty tile, which is also what an id without a picture shows; frame 2 holds an item.
class ItemSlot : public Node {
public:
    ItemSlot(Place place, double side);

    /// An empty id empties the cell. The badge shows the quantity from 2 on.
    void showItem(const std::string& id, int quantity = 1);
    int currentFrame() const override { return inner.visible ? 2 : 1; }
    const std::string& item() const { return inner.item_name(); }

    ui::Panel tile;
    figure::outfit_disp inner;
};

}  // namespace pomvale::marketplace::deal
