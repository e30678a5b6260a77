/*
 * Turns a reel of three reused cells over a list of any length, and lays out the panel that shows
 * the chosen items and tickets. A growing position is the reel's only source of motion: update
 * turns its change into cell movement and refills each cell that wraps. init must set the
 * position, the last drawn position and the cells together, because update moves the cells only by
 * differences.
 */
#include "items/rare_slots/reels.h"

#include <cmath>

#include <fmt/format.h>

namespace pomvale::items {
namespace {

/// A cell that has moved this far down goes back to the top.
constexpr double kWrapAt = 75;
// Keeps a cell from passing the wrap line by more than one short step, so a single jump of three
// pitches brings it back above the window.
constexpr double kLongestStep = 10;
constexpr Size kWindow{60, 150};
constexpr double kItemPitch = 46;
constexpr double kChangeRise = 18;

// Rounds down below zero too: -10 by 50 gives -1, where a plain cast would give 0.
long floorDiv(double value, double by) {
    return static_cast<long>(std::floor(value / by));
}

}  // namespace

rs_slot::rs_slot(Place place, std::vector<std::string> list) : Node(std::move(place)), list_(std::move(list)) {
    clip = Rect::centred(kWindow);
}

const std::string& rs_slot::itemAt(long index) const {
    static const std::string none;
    if (list_.empty()) return none;
    const long count = static_cast<long>(list_.size());
    // The remainder of a negative index is negative, hence the second one: with six items, -1
    // becomes 5. init(0) needs this for the cell below the middle.
    return list_[static_cast<std::size_t>((index % count + count) % count)];
}

int rs_slot::indexAt(double position) const {
    // At least 1, so that an empty list gives index 0 and no division by zero. With six items,
    // position 320 is step 6 and gives index 0.
    const long count = std::max<long>(1, static_cast<long>(list_.size()));
    return static_cast<int>((floorDiv(position, kPitch) % count + count) % count);
}

void rs_slot::init(int start) {
    pos = oldpos = kPitch * start;
    for (int i = 0; i < 3; ++i) {
        cells_[i]->y = (i - 1) * kPitch;
        // The next item waits above, as cells move down: for start 2 the cells at -50, 0 and 50
        // show items 3, 2 and 1.
        cells_[i]->item_disp.setItem(itemAt(start + 1 - i));
    }
}

void rs_slot::update(double amount) {
    double p = oldpos;
    if (amount != 0) {
        p = pos;
        pos += amount;
    }
    const double movement = pos - p;
    oldpos = pos;
    // The position is taken over even when it went back or stood still, but the cells stay where
    // they are.
    if (!(movement > 0)) return;
    // A movement of 25 is made in three steps of about 8.3.
    const int steps = static_cast<int>(std::ceil(movement / kLongestStep));
    const double step = movement / steps;
    for (int i = 0; i < steps; ++i) {
        p += step;
        for (ItemCell* cell : cells_) {
            cell->y += step;
            if (cell->y >= kWrapAt) {
                cell->y -= 3 * kPitch;
                // From position 0 the lowest cell wraps at about 25, and 125 / 50 gives item 2,
                // the one after item 1 that is just above the middle.
                cell->item_disp.setItem(itemAt(floorDiv(p + 2 * kPitch, kPitch)));
            }
        }
    }
}

ItemCell& rs_slot::getMiddle() {
    ItemCell* nearest = cells_[0];
    for (ItemCell* cell : cells_) {
        if (std::abs(cell->y) < std::abs(nearest->y)) nearest = cell;
    }
    return *nearest;
}

void rs_slot::paint(Canvas& canvas) const {
    const Rect box = Rect::centred(kWindow);
    canvas.draw(Drawing()
                    .roundRect(box, theme::kSmallRadius, {theme::kWhite, theme::kInk, theme::kOutline})
                    .rect({box.x, -kPitch / 2 - 1, box.width, kPitch + 2}, {.fill = theme::kCoin.withAlpha(0.35)}));
}

rs_wrapper::rs_wrapper(Place place, const std::vector<std::string>& list)
    : Panel(std::move(place), {200, 250}, theme::kPanel) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The column is cast before 1 is taken off, as an unsigned 0 - 1 would wrap. Item 4 lands
        // at (0, -46).
        const Point where{(static_cast<double>(i % 3) - 1) * kItemPitch, -92 + kItemPitch * static_cast<double>(i / 3)};
        items[i] = add<ItemCell>(fmt::format("itm{}", i), where, 40, i < list.size() ? list[i] : "");
    }
    ticketchange.visible = false;
}

void rs_wrapper::showTickets(long tickets, std::string_view change) {
    tickets_txt.setText(fmt::format("You have {} tickets", tickets));
    if (change.empty()) return;
    ticketchange.setText(std::string(change));
    ticketchange.setColor(change.starts_with('+') ? theme::kGrass : theme::kDanger);
    ticketchange.visible = true;
    // The last run left the text raised and transparent, so both values are set back before it
    // rises again.
    ticketchange.y = tickets_txt.y;
    ticketchange.alpha = 1;
    ticketchange.tween({{ticketchange.y, tickets_txt.y - kChangeRise}, {ticketchange.alpha, 0}}, 900ms);
}

}  // namespace pomvale::items
