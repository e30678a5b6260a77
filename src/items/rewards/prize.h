#pragma once

#include "figure/item_picture.h"
#include "items/common/flourish.h"
#include "ui/panel.h"

namespace pomvale::items {

/// A dark panel on which a won item shines. It is hidden, on frame 1, until there is one to show.
class Prize : public ui::Panel {
public:
    /// `pictureName` is the instance name of the item's picture.
    Prize(Place place, Size size, std::string pictureName);

    void reveal(shell::GameRoot& root, std::string item);
    int currentFrame() const override { return visible ? 2 : 1; }

private:
    Sunburst rays;
    Shape plate;
    figure::outfit_disp picture;
    Text caption;
};

}  // namespace pomvale::items
