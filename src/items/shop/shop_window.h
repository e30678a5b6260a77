/*
 * Declares the coin shop, its scrolling list and the rows in it. A row owns its item's name and
 * price and needs the game root for buying and sounds; the window fills the list once and from
 * then on updates the balance alone. Several members take their place or content from earlier
 * ones, so the order of declaration matters.
 */
#pragma once

#include <span>

#include "catalog/shop.h"
#include "figure/item_picture.h"
#include "ui/scroll_view.h"
#include "ui/window.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::items {

/// One thing for sale: buyable, waiting for its purchase, or owned. `bg` is on frame 2 once it is owned. Its
/// position is its top left corner.
class shop_item_disp : public Node {
public:
    static constexpr double kPitch = 63;

    shop_item_disp(Place place, shell::GameRoot& root, const catalog::ShopItem& entry);

private:
    // Waiting lasts from an accepted request until its answer, and hides the Buy button so that
    // the row cannot be bought twice meanwhile.
    enum class State { Buyable, Waiting, Owned };

    struct Card : Node {
        using Node::Node;
        void paint(Canvas& canvas) const override;
        int currentFrame() const override { return owned ? 2 : 1; }

        bool owned = false;
    };

    void buy();
    void itemBought();
    void show(State state);

    shell::GameRoot& root;
    // Must stay ahead of `item_disp`, which is built from it.
    const std::string itm;
    const int price;

    // Lets the parts be placed from the row's centre although the row itself is placed by its
    // corner. The card, 348 by 57, thus spans x from 2 to 350 and y from 3 to 60.
    Node middle{at("", 176, kPitch / 2)};
    Card bg{middle.at("bg")};
    figure::outfit_disp item_disp{middle.at("item_disp", -143, 0), 38, itm};
    Text name_txt{middle.at("name_txt", -110, -9), theme::kItemHeading.left(), "", {.width = 140}};
    Node i_desc{middle.at("i_desc", -110, 11)};
    Text desc_txt{i_desc.at("desc_txt"), theme::kCaption.left(), "", {.width = 145}};
    Node price_disp{middle.at("price_disp", 44, 0)};
    Picture coin{price_disp.at(""), "ui/coin"_art, {18, 18}};
    Text price_txt{price_disp.at("price_txt", 12, 0), theme::kPriceText.left(), "", {.width = 42}};
    // The button, the spinner and the owned label share this spot, and show() makes just one of
    // them visible.
    ui::Button buy_btn{middle.at("buy_btn", 133, 0), "Buy", {.size = {64, 32}}};
    ui::Spinner loadgr{middle.at("loadgr", 133, 0), 10};
    Text owned_txt{middle.at("owned_txt", 133, 0), theme::kPriceText.colored(theme::kGood), "Owned"};
};

/// The shop's rows, each named after its item.
class shopitems_list_1487 : public ui::ScrollView {
public:
    explicit shopitems_list_1487(Place place);

    void dispItems(shell::GameRoot& root, std::span<const catalog::ShopItem> entries);

private:
    void scrolled(double fraction);

    // Stays put while the rows scroll, because the scrolling moves `content`.
    Shape bg{at("bg")};
};

/// The coin shop.
class shop_window : public Node {
public:
    shop_window(Place place, shell::GameRoot& root);

private:
    /// The scale at which `board` rests.
    static constexpr double kBoardScale = 0.8;

    void close();

    ui::Cover bg{at("bg"), theme::kInk};
    Node board{at("board")};
    ui::Window frame{board.at(""), {.title = "Shop", .size = {392, 376}, .closeName = ""}};
    // A sibling of `board`, so the controls keep their size while the board grows and shrinks.
    Node inner{at("inner")};
    ui::Panel header{inner.at("header", 108, frame.barY()), {92, 26}, {theme::kPaper, theme::kInk}, 13};
    Picture coin{header.at("", -32, 0), "ui/coin"_art, {19, 19}};
    Text coins_txt{header.at("coins_txt", 35, 0), theme::kBody.right(), "", {.width = 54}};
    // Uses the frame's coordinates directly, which fits once the frame has come to its net scale
    // of 1.
    ui::CloseButton close_w{inner.at("close_w", frame.close.position())};
    shopitems_list_1487 items_list{inner.at("items_list", -184, -140)};
};

}  // namespace pomvale::items
