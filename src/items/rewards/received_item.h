#pragma once

#include "figure/item_picture.h"

namespace pomvale::items {

/// Shows an item that another player has handed over. It swells, fades and removes itself.
class recieveditem_w : public Node {
public:
    recieveditem_w(Place place, std::string id) : Node(std::move(place)), item_mc(at("item_mc"), 96, std::move(id)) {
        tween({{scaleX, 1.5}, {scaleY, 1.5}, {alpha, 0}}, 6s, {.ease = linear, .done = [this] { remove(); }});
    }

private:
    figure::outfit_disp item_mc;
};

}  // namespace pomvale::items
