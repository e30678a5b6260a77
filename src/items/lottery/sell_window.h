#pragma once

#include <array>
#include <map>

#include "items/common/item_cell.h"
#include "ui/window.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::items {

class items_table;

/// Where the player puts a sale of rare items together: up to six different ones, each as many times as they own
/// it, for one lottery ticket a copy. Frame 1 chooses, frame 2 waits for the sale, frame 3 tells what it brought.
class sellitems_window : public ui::Window {
public:
    static constexpr std::size_t kCells = 6;

    /// `sell` is called with one id for each copy.
    sellitems_window(Place place, shell::GameRoot& root, std::function<void(std::vector<std::string>)> sell);

    int currentFrame() const override { return frame_; }

    void sellSuccess(int tickets);
    void sellFail();

    /// One entry for each copy, in the order picked.
    const std::vector<std::string>& items() const { return items_; }

    Text hint{at("hint", 0, -64),
              theme::kBody,
              "Pick up to six rare items. Each copy you sell gives one ticket.",
              {.width = 360, .wrap = true}};
    ItemCell itm0{at("itm0", -150, -4), 52}, itm1{at("itm1", -90, -4), 52}, itm2{at("itm2", -30, -4), 52},
        itm3{at("itm3", 30, -4), 52}, itm4{at("itm4", 90, -4), 52}, itm5{at("itm5", 150, -4), 52};
    ui::IconButton add_btn{at("add_btn"), "ui/plus"_art, "", {.radius = 11, .color = theme::kGrass}};
    ui::Button additem_btn{at("additem_btn", -70, 70), "Add Item", {.size = {130, 34}, .color = theme::kSecond}};
    ui::Button sell_btn{at("sell_btn", 70, 70), "Sell", {.size = {130, 34}}};
    ui::Spinner waiting{at("waiting", 0, -10), 18};
    Text waiting_txt{at("waiting_txt", 0, 26), theme::kBody.colored(theme::kMuted), "Selling your items..."};
    Picture rec_icon{at("", 0, -28), "lottery/ticket_stack"_art, {64, 64}};
    Text rec_txt{at("rec_txt", 0, 34), theme::kHeading};

private:
    void enterSelection();
    void enterFrame(int frame);
    void pickItem();
    void itemSelected(const std::optional<std::string>& id);
    void addCopy(const std::string& id);
    void redraw();
    int copiesOf(const std::string& id) const;
    int ownedCopies(const std::string& id) const;

    shell::GameRoot& root;
    std::function<void(std::vector<std::string>)> sell_;
    int frame_ = 1;
    std::vector<std::string> items_;
    std::string lastItem;
    /// The item of the cell that the add-another button stands beside.
    std::string hovered_;
    Ref<items_table> citemlist;
    std::array<ItemCell*, kCells> cells_{&itm0, &itm1, &itm2, &itm3, &itm4, &itm5};
};

}  // namespace pomvale::items
