/*
 * Runs a window in which the player takes two free items. Clicking a cell leads to pick(), which
 * holds the latest two picks and keeps an arrow over each; with two held, OK leads to claim(), and
 * the answer arrives in done(). That turns the arrows into ticks or a cross and hides the window
 * after a pause. claim() reads both places of the selection unchecked, so OK must stay disabled
 * until two are held.
 */
#include "items/rewards/welcome_set.h"

#include <fmt/core.h>

#include "catalog/rarities.h"
#include "items/common/flourish.h"
#include "items/tasks/tasks.h"
#include "protocol/rooms/tasks.h"
#include "shell/game_root.h"

namespace pomvale::items {
namespace {

constexpr std::size_t kPicks = 2;
constexpr double kCellPitch = 74;
constexpr Millis kSecondMarkDelay = 400ms;
constexpr Millis kResultShown = 2600ms;

}  // namespace

void halloween_w_383::Mark::paint(Canvas& canvas) const {
    const Color color = look == Look::Picked ? theme::kAction : look == Look::Received ? theme::kGrass : theme::kDanger;
    // The arrow picture is turned a quarter for use above a cell; tick and cross are drawn
    // upright.
    const Art sign = look == Look::Picked     ? "ui/arrow_right"_art
                     : look == Look::Received ? "ui/tick"_art
                                              : "ui/cross"_art;
    canvas.draw(Drawing().circle({}, 12, {color, theme::kInk}));
    canvas.draw(sign, Transform::placing({}, look == Look::Picked ? 90 : 0) *
                          Transform::fitting(sign.bounds(), Rect::centred({15, 15})));
}

halloween_w_383::halloween_w_383(Place place, shell::GameRoot& root, Tasks& tasks)
    : Window(std::move(place), {.title = "Welcome gift", .size = {330, 215}, .closeName = "close_btn", .cover = true}),
      root(root),
      tasks_(tasks) {
    const catalog::IdList items = catalog::welcomeSet();
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Centres the row on x = 0. Four items give -1.5, -0.5, 0.5 and 1.5 pitches, so -111, -37,
        // 37 and 111.
        const Point where{(i - (items.size() - 1) / 2.0) * kCellPitch, -10};
        auto& cell = add<ItemCell>(fmt::format("itm{}", i), where, 68, std::string(items[i]));
        cell.cursor = Cursor::Hand;
        cell.onOver([&cell] { tweenScale(cell.item_disp, 1.15, 200ms); });
        cell.onOut([&cell] { tweenScale(cell.item_disp, 1, 300ms); });
        cell.onClick([this, &cell] { pick(cell); });
    }
    // The arrows are members, built before the cells are added here, so they have to be raised
    // above them.
    arrow1.toFront();
    arrow2.toFront();
    loadgr.visible = false;
    ok_btn.setEnabled(false);
    ok_btn.onRelease([this] { claim(); });
    close.onRelease([this] { visible = false; });
    close.onClick([] {});  // It only hides: the default would remove it.
}

void halloween_w_383::pick(ItemCell& cell) {
    // Without this, two clicks on one cell would fill both places with the same item.
    if (cell.chosen) return;
    // A third pick pushes out the oldest: A, B, then C leaves B and C. Clearing the flag lets A be
    // picked again.
    if (selection.size() == kPicks) {
        selection.front()->chosen = false;
        selection.erase(selection.begin());
    }
    selection.emplace_back(cell);
    cell.chosen = true;

    const bool complete = selection.size() == kPicks;
    arrow1.visible = true;
    // arrow1 follows the older pick and arrow2 the newer. After a single pick both have the same
    // x, but just arrow1 pops in.
    arrow1.x = selection.front()->x;
    arrow2.x = cell.x;
    popIn(complete ? arrow2 : arrow1, 0.3, 250ms);
    tip_txt.setText(complete ? "Click OK to get your items now!" : "Select 1 more item");
    ok_btn.setEnabled(complete);
    root.sounds.play("locksound"_sound);
}

void halloween_w_383::claim() {
    // The window itself goes on taking the pointer, so that a second click does not reach the menu beneath.
    for (Node* child : children()) child->pointerEnabled = false;
    loadgr.visible = true;
    ok_btn.setEnabled(false);
    tasks_.claimHalloweenItems(selection[0]->item(), selection[1]->item(), guard([this](int result) { done(result); }),
                               guard([this] { visible = false; }));
}

void halloween_w_383::done(int result) {
    using enum Mark::Look;
    ok_btn.setEnabled(true);
    loadgr.visible = false;
    if (result == protocol::tasks::kBothReceived) {
        tip_txt.setText("They are yours. Have fun!");
        stamp(arrow1, Received);
        after(kSecondMarkDelay, [this] { stamp(arrow2, Received); });
    } else if (result == protocol::tasks::kOneRefused) {
        // The arrows stand in the order of picking, but the marks appear from left to right. With
        // arrow1 at 111 and arrow2 at -37, arrow2 gets the tick and arrow1 the cross 400 ms later.
        const bool firstIsLeft = arrow1.x < arrow2.x;
        stamp(firstIsLeft ? arrow1 : arrow2, Received);
        after(kSecondMarkDelay, [this, firstIsLeft] { stamp(firstIsLeft ? arrow2 : arrow1, Refused); });
    }
    // Runs for other results too, which leave the arrows and the text as they were. It must
    // outlast the second mark's delay.
    after(kResultShown, [this] { visible = false; });
}

void halloween_w_383::stamp(Mark& mark, Mark::Look look) {
    const bool received = look == Mark::Look::Received;
    mark.look = look;
    popIn(mark, 2, 300ms);
    root.sounds.play(received ? "klicksound"_sound : "selectsound"_sound);
    if (received) sparkle(root, mark, true);
}

}  // namespace pomvale::items
