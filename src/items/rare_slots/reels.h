#pragma once

#include <array>

#include "items/common/item_cell.h"
#include "ui/button.h"
#include "ui/panel.h"

namespace pomvale::items {

/// One reel of the rare slots. It carries the six chosen items, 50 units apart, and only ever turns forward: as its
/// position grows, its cells move down and the next item comes in from above.
class rs_slot : public Node {
public:
    static constexpr double kPitch = 50;

    rs_slot(Place place, std::vector<std::string> list);

    /// Rests on item `start` of the list.
    void init(int start);
    /// Moves the cells on by `amount`, or, with 0, by as far as a tween has moved the position since the last redraw.
    void update(double amount);
    /// The cell nearest the middle.
    ItemCell& getMiddle();
    /// The list's index of the item at rest in the middle for a position.
    int indexAt(double position) const;

    void paint(Canvas& canvas) const override;

    /// In units; 50 for each item.
    double pos = 0;
    double oldpos = 0;
    ItemCell itm0{at("itm0"), 44}, itm1{at("itm1"), 44}, itm2{at("itm2"), 44};

private:
    const std::string& itemAt(long index) const;

    std::vector<std::string> list_;
    std::array<ItemCell*, 3> cells_{&itm0, &itm1, &itm2};
};

/// The spinner's panel: the six chosen items, the tickets left, the spin button and the way back to choosing.
class rs_wrapper : public ui::Panel {
public:
    rs_wrapper(Place place, const std::vector<std::string>& list);

    /// Shows the tickets, and `change` ("+1" or "-1") rising from them.
    void showTickets(long tickets, std::string_view change = "");

    std::array<Ref<ItemCell>, 6> items;
    Text tickets_txt{at("tickets_txt", 0, 6), theme::kHeading};
    Text ticketchange{at("ticketchange", 70, 6), theme::kGain};
    ui::Button spin_btn{at("spin_btn", 0, 54), "Spin!", {.size = {150, 46}}};
    ui::Button change_btn{at("change_btn", 0, 100), "Change Items", {.size = {130, 28}, .color = theme::kPaper}};
    /// A press began on the spin button and has not left it.
    bool spin_held = false;
};

}  // namespace pomvale::items
