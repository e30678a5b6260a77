/*
 * Builds a slot whose tile and picture ignore the pointer, leaving the slot's own square hit area
 * to receive it, and switches between the empty and filled look.
 */
#include "marketplace/deal/item_slot.h"

#include "figure/look.h"

namespace pomvale::marketplace::deal {
namespace {

/// The picture leaves a margin of the tile free all round.
constexpr double kPictureShare = 0.78;

}  // namespace

ItemSlot::ItemSlot(Place place, double side)
    : Node(std::move(place)),
      tile(at("tile"), {side, side}, theme::kCellCard, theme::kSmallRadius),
      inner(at("inner"), side * kPictureShare) {
    hitArea = Rect::centred({side, side});
    tile.blocksPointer = false;
    tile.pointerEnabled = inner.pointerEnabled = false;
    showItem("");
}

void ItemSlot::showItem(const std::string& id, int quantity) {
    // An unknown id is treated like an empty one, so item() then returns an empty string too.
    const bool known = !id.empty() && figure::itemArt(id);
    inner.setItem(known ? id : "");
    inner.setAmount(known ? quantity : 1);
    inner.visible = known;
}

}  // namespace pomvale::marketplace::deal
