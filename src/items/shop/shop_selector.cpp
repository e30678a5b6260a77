/*
 * Animates a small menu with two doors and sends a click on either to Items::openShop() with the
 * matching kind of shop. The doors hold `items` by reference, so it must outlive this node.
 */
#include "items/shop/shop_selector.h"

#include "items/common/flourish.h"
#include "items/items.h"

namespace pomvale::items {
namespace {

constexpr Size kDoorSize{136, 144};

}  // namespace

shop_sel_w::Door::Door(Place place, Art picture, std::string title, std::string caption)
    : Pressable(std::move(place)),
      picture_(face_.at("", 0, -22), std::move(picture)),
      title_(face_.at("label", 0, 38), theme::kHeading, std::move(title)),
      caption_(face_.at("caption", 0, 56), theme::kCaption, std::move(caption)) {}

void shop_sel_w::Door::paint(Canvas& canvas) const {
    // The plate is painted at the same offset that stateChanged() gives `face_`, so plate, picture
    // and texts move as one.
    const Rect box = Rect::centred(kDoorSize, {0, faceOffset()});
    const Color behind = state() == State::Rest ? theme::kCell : faceColor(theme::kCoin);
    canvas.draw(Drawing()
                    .roundRect(box, theme::kRadius, {theme::kWhite, theme::kInk})
                    .roundRect({box.x + 7, box.y + 7, box.width - 14, 88}, theme::kSmallRadius, {.fill = behind}));
}

shop_sel_w::shop_sel_w(Place place, shell::GameRoot&, Items& items) : Node(std::move(place)) {
    alpha = 0;
    tween({{alpha, 1}}, 200ms);
    bg.setScale(0.7);
    // Grows past full size to 1.05 and then settles at 1, which gives a small bounce.
    tweenScale(bg, 1.05, 100ms, {.ease = linear, .done = [this] { tweenScale(bg, 1, 300ms); }});
    // The close button is no child of `bg`, so it needs its own fade, delayed until the window has
    // nearly settled.
    close_btn.alpha = 0;
    close_btn.tween({{close_btn.alpha, 1}}, 200ms, {.delay = 300ms});

    normal_btn.onClick([&items] { items.openShop(ShopKind::Coins); });
    sellxp_btn.onClick([&items] { items.openShop(ShopKind::SellXP); });
    close_btn.onClick([this] { remove(); });
}

}  // namespace pomvale::items
