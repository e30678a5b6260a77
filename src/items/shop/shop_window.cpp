/*
 * Builds the coin shop: a scrolling list of rows, each running its own purchase, and a header with
 * the balance. A row moves between buyable, waiting and owned, and show() is the one place that
 * turns a state into visible parts. The window opens and closes by scaling `board`, while `inner`,
 * which holds the controls, is faded or hidden separately.
 */
#include "items/shop/shop_window.h"

#include "items/common/flourish.h"
#include "shell/game_root.h"

namespace pomvale::items {
namespace {

// At 57 high in a pitch of 63, rows are left 6 apart.
constexpr Rect kRowBox = Rect::centred({348, 57});
constexpr Size kListSize{372, 5 * shop_item_disp::kPitch};

}  // namespace

void shop_item_disp::Card::paint(Canvas& canvas) const {
    canvas.draw(Drawing()
                    .roundRect(kRowBox, theme::kSmallRadius + 2, owned ? theme::kGoodCard : theme::kCard)
                    .roundRect(Rect::centred({48, 46}, {-143, 0}), theme::kSmallRadius, {.fill = theme::kCell}));
}

shop_item_disp::shop_item_disp(Place place, shell::GameRoot& root, const catalog::ShopItem& entry)
    : Node(std::move(place)), root(root), itm(entry.n), price(entry.price) {
    name_txt.setText(std::string(entry.mc));
    desc_txt.setText(std::string(entry.desc));
    // With no description below it, the name moves from -9 to the row's middle.
    if (entry.desc.empty()) name_txt.y = 0;
    price_txt.setNumber(price);
    buy_btn.onClick([this] { buy(); });
    show(root.wallet.hasItem(itm) ? State::Owned : State::Buyable);
}

void shop_item_disp::buy() {
    // The row waits only if buyItem() accepts the request, and a failed purchase makes it buyable
    // again. This relies on the answer coming after buyItem() has returned, or Waiting would
    // replace the final state.
    const auto answered = guard([this](bool bought) { bought ? itemBought() : show(State::Buyable); });
    if (root.wallet.buyItem(itm, price, answered)) show(State::Waiting);
}

void shop_item_disp::itemBought() {
    show(State::Owned);
    root.sounds.play("locksound"_sound);
    popIn(item_disp, 1.7, 400ms);
    popIn(owned_txt, 0.3, 300ms);
    sparkle(root, item_disp);
}

void shop_item_disp::show(State state) {
    bg.owned = owned_txt.visible = state == State::Owned;
    price_disp.visible = state != State::Owned;
    buy_btn.visible = state == State::Buyable;
    loadgr.visible = state == State::Waiting;
}

shopitems_list_1487::shopitems_list_1487(Place place) : ScrollView(std::move(place), kListSize, "cont") {
    bg.drawing.roundRect({0, 0, contentWidth() - 5, kListSize.height}, theme::kSmallRadius,
                         {.fill = theme::kPaperShade});
    // The base class is built before this member, so the background must be sent beneath the
    // content.
    bg.setDepth(0);
    scr.cb = [this](double fraction) { scrolled(fraction); };
}

void shopitems_list_1487::scrolled(double fraction) {
    // A fraction of 0.5 with a range of 126 moves the content to -63, one row up.
    content.tween({{content.y, -fraction * range()}}, 300ms);
}

void shopitems_list_1487::dispItems(shell::GameRoot& root, std::span<const catalog::ShopItem> entries) {
    double top = 0;
    for (const catalog::ShopItem& entry : entries) {
        content.add<shop_item_disp>(std::string(entry.n), {0, top}, root, entry);
        top += shop_item_disp::kPitch;
    }
    // After the loop `top` is the height of all rows: ten give 630, none gives 0.
    setContentHeight(top);
}

shop_window::shop_window(Place place, shell::GameRoot& root) : Node(std::move(place)) {
    items_list.dispItems(root, catalog::shop_items(root.page.present("girl")));
    const auto showCoins = [this, &root] { coins_txt.setNumber(root.client.vault.coins()); };
    // Called once by hand, since the signal reports later changes only.
    showCoins();
    root.wallet.changed.connect(*this, showCoins);
    close_w.onPress([this] { close(); });

    // Cancels the resting scale of `board`: 1.25 times 0.8 is 1. The frame then has its true size
    // and lines up with `inner`, which is not scaled.
    frame.setScale(1 / kBoardScale);
    bg.alpha = inner.alpha = 0;
    bg.tween({{bg.alpha, 0.6}}, 200ms, {.ease = linear});
    board.setScale(0);
    const auto settle = [this] {
        tweenScale(board, kBoardScale, 200ms, {.ease = linear});
        inner.tween({{inner.alpha, 1}}, 300ms, {.delay = 50ms});
        inner.pointerEnabled = true;
    };
    // The second half of a double click on the selector must not buy what is not yet to be seen.
    inner.pointerEnabled = false;
    // Overshoots to 0.83 before settling at 0.8. settle() is also what lets `inner` take the
    // pointer.
    tweenScale(board, 0.83, 100ms, {.ease = linear, .done = settle});
}

void shop_window::close() {
    // `inner` does not shrink with the board, so it is hidden at once. The node is removed when
    // the shrinking ends.
    inner.visible = false;
    bg.tween({{bg.alpha, 0}}, 80ms, {.ease = linear});
    tweenScale(board, 0, 80ms, {.ease = linear, .done = [this] { remove(); }});
}

}  // namespace pomvale::items
