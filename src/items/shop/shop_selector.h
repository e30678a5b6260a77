/*
 * Declares a menu that offers two shops as large picture buttons over a cover. The window behind
 * is decoration, while the doors and the close button are its siblings and are not scaled with it.
 */
#pragma once

#include "ui/window.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::items {

class Items;

/// The choice between the coin shop and the sale of XP.
class shop_sel_w : public Node {
public:
    shop_sel_w(Place place, shell::GameRoot& root, Items& items);

private:
    /// A big picture button.
    class Door : public ui::Pressable {
    public:
        Door(Place place, Art picture, std::string title, std::string caption);
        void paint(Canvas& canvas) const override;

    private:
        void stateChanged() override { face_.y = faceOffset(); }

        // Carries the picture and both texts, so moving this one node shifts them all when the
        // button's state changes.
        Node face_{at("")};
        Picture picture_;
        Text title_, caption_;
    };

    ui::Cover cover{at("")};
    ui::Window bg{at("bg"), {.title = "Shop", .size = {320, 212}, .closeName = ""}};
    Door normal_btn{at("normal_btn", -74, 20), "wardrobe/stall"_art, "Coin Shop", "Outfits and power-ups"};
    Door sellxp_btn{at("sellxp_btn", 74, 20), "wardrobe/xp_for_coins"_art, "Sell XP", "For coins and prestige"};
    // Takes its place from the window's own close button, so `bg` must be declared before it.
    ui::CloseButton close_btn{at("close_btn", bg.close.position())};
};

}  // namespace pomvale::items
