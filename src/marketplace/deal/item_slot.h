#pragma once

#include <array>
#include <string>
#include <utility>

#include "figure/item_picture.h"
#include "protocol/rooms/marketplace.h"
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

/// The cells of a counter-offer, one for each stack.
inline constexpr std::size_t kStacks = protocol::marketplace::kSlots;
using ItemSlots = std::array<ItemSlot, kStacks>;

/// Cells named "item1" to "item6" in `parent`, cell n at `placeOf(n)`.
template <typename PlaceOf>
ItemSlots numberedSlots(Node& parent, PlaceOf placeOf, double side) {
    return [&]<std::size_t... Index>(std::index_sequence<Index...>) {
        return ItemSlots{
            ItemSlot{parent.at("item" + std::to_string(Index + 1), placeOf(static_cast<int>(Index) + 1)), side}...};
    }
    (std::make_index_sequence<kStacks>{});
}

}  // namespace pomvale::marketplace::deal
