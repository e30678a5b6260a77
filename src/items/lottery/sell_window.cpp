/*
 * Takes a sale of items for tickets through choosing, waiting and result. items_ holds the sale
 * with one id per copy, and the cells, their amounts and the Sell button follow from it. Picks
 * from the item list and presses of the add-another button both end in itemSelected(). Once the
 * sell callback is called, the window stays in frame 2 with its close button disabled until
 * sellSuccess() or sellFail() moves it on.
 */
#include "items/lottery/sell_window.h"

#include <algorithm>

#include <fmt/format.h>

#include "items/wardrobe/item_picker.h"
#include "shell/game_root.h"

namespace pomvale::items {
namespace {

constexpr Millis kPickerDelay = 50ms;
/// Where the add-another button sits on a cell.
constexpr Point kAddOffset{-19, -19};

}  // namespace

sellitems_window::sellitems_window(Place place, shell::GameRoot& root,
                                   std::function<void(std::vector<std::string>)> sell)
    : Window(std::move(place),
             {.title = "Sell Items for Tickets", .size = {400, 250}, .closeName = "close_btn", .cover = true}),
      root(root),
      sell_(std::move(sell)) {
    additem_btn.onPress([this] { pickItem(); });
    add_btn.onPress([this] { addCopy(hovered_); });
    sell_btn.onPress([this] {
        if (items_.empty()) return;
        // The frame changes before the callback runs, so an answer given within that call is not
        // overwritten by frame 2.
        enterFrame(2);
        sell_(items_);
    });
    for (ItemCell* cell : cells_) {
        cell->onOver([this, cell] {
            if (cell->item().empty() || frame_ != 1) return;
            hovered_ = cell->item();
            add_btn.moveTo(cell->position() + kAddOffset);
            add_btn.visible = true;
            add_btn.toFront();
        });
    }
    enterSelection();
}

// items_ has to be empty before enterFrame() runs, which decides from it whether the Sell button
// shows.
void sellitems_window::enterSelection() {
    items_.clear();
    lastItem.clear();
    hovered_.clear();
    enterFrame(1);
    redraw();
}

void sellitems_window::enterFrame(int frame) {
    frame_ = frame;
    for (Node* part : std::initializer_list<Node*>{&hint, &itm0, &itm1, &itm2, &itm3, &itm4, &itm5, &additem_btn})
        part->visible = frame == 1;
    add_btn.visible = false;
    sell_btn.visible = frame == 1 && !items_.empty();
    waiting.visible = waiting_txt.visible = frame == 2;
    rec_icon.visible = rec_txt.visible = frame == 3;
    close.setEnabled(frame != 2);
}

void sellitems_window::pickItem() {
    if (citemlist) return;
    after(kPickerDelay, [this] {
        const catalog::EnabledCats cats{{"normals", false},   {"prems", false},     {"rares", true},
                                        {"eventrares", true}, {"ultrarares", true}, {"tradecash", false}};
        citemlist =
            add<items_table>("citemlist", {}, root,
                             PickerRequest{.title = "Choose an item to sell",
                                           .items = root.wallet.items(),
                                           .ccb = [this](const std::optional<std::string>& id) { itemSelected(id); },
                                           .categories = cats,
                                           .maskOut = items_});
    });
}

void sellitems_window::itemSelected(const std::optional<std::string>& id) {
    // No id leaves the sale unchanged, and the frame test drops a pick that arrives after the sale
    // was sent.
    if (!id || frame_ != 1) return;
    // Sorting a copy brings equal ids together for unique() and keeps the pick order in items_: a,
    // b, a counts as 2.
    const auto distinct = [this] {
        std::vector<std::string> ids = items_;
        std::ranges::sort(ids);
        return static_cast<std::size_t>(std::ranges::unique(ids).begin() - ids.begin());
    };
    // A seventh kind would have no cell to show it, so it stays out of the sale.
    if (copiesOf(*id) == 0 && distinct() == kCells) return;
    lastItem = *id;
    items_.push_back(*id);
    redraw();
    // enterFrame() hid the button while the sale was empty, and redraw() does not touch it.
    sell_btn.visible = true;
}

// With two owned and one in the sale, 2 > 2 is false and the copy goes in; the next press gives 3
// > 2 and does nothing.
void sellitems_window::addCopy(const std::string& id) {
    if (id.empty() || copiesOf(id) + 1 > ownedCopies(id)) return;
    itemSelected(id);
}

// Cells follow the order in which kinds were first picked: a, b, a puts a in cell 0 with amount 2
// and b in cell 1 with amount 1, and the other cells are cleared.
void sellitems_window::redraw() {
    std::vector<std::string> order;
    for (const std::string& id : items_) {
        if (std::ranges::find(order, id) == order.end()) order.push_back(id);
    }
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        ItemCell& cell = *cells_[i];
        const bool filled = i < order.size();
        cell.item_disp.setItem(filled ? order[i] : "");
        cell.item_disp.setAmount(filled ? copiesOf(order[i]) : 0);
        cell.item_disp.visible = cell.chosen = filled;
    }
}

int sellitems_window::copiesOf(const std::string& id) const {
    return static_cast<int>(std::ranges::count(items_, id));
}

int sellitems_window::ownedCopies(const std::string& id) const {
    return static_cast<int>(std::ranges::count(root.wallet.items(), id));
}

void sellitems_window::sellSuccess(int tickets) {
    enterFrame(3);
    rec_txt.setText(fmt::format("You received {} new {}", tickets, tickets == 1 ? "ticket" : "tickets"));
}

// The selection is dropped as well, so the player has to pick the items again.
void sellitems_window::sellFail() {
    enterSelection();
    root.alert("there was an error - please retry");
}

}  // namespace pomvale::items
