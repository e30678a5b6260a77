/*
 * Opens and closes the lottery and ticket sale windows, and passes a sale's result to whichever of
 * them still exists.
 */
#include "items/lottery/lottery.h"

#include "items/lottery/lottery_window.h"
#include "items/lottery/sell_window.h"
#include "items/tasks/tasks.h"
#include "shell/game_root.h"

namespace pomvale::items {

Lottery::Lottery(shell::GameRoot& root, Tasks& tasks) : root_(root), tasks_(tasks) {}

void Lottery::openLottery() {
    if (lottery_w) return;
    // The alert does not stop the window from opening; its contents then skip their core room
    // requests.
    if (!root_.core.core_loaded()) root_.alert("Game Core Not Loaded!");
    lottery_w = root_.open<lottery_window>("lottery_w", *this);
}

void Lottery::closeLottery() {
    if (lottery_w) lottery_w->close();
}

void Lottery::openSellItemsW() {
    // A sale window that is already open comes to the front instead of being opened twice.
    if (sellitems_w) return sellitems_w->toFront();
    sellitems_w = root_.open<sellitems_window>(
        "sellitems_w", [this](std::vector<std::string> ids) { sellItemsForTickets(std::move(ids)); });
    sellitems_w->close.onPress([this] { closeSellItemsW(); });
}

void Lottery::closeSellItemsW() {
    sellitems_w.remove();
}

void Lottery::sellItemsForTickets(std::vector<std::string> ids) {
    const auto sold = [this](int tickets) {
        if (sellitems_w) sellitems_w->sellSuccess(tickets);
        // A closing lottery window drops its contents before it disappears itself, so both are
        // checked. The reload brings in the tickets just gained.
        if (lottery_w && lottery_w->inner) lottery_w->inner->loadTickets();
    };
    const auto failed = [this] {
        if (sellitems_w) sellitems_w->sellFail();
    };
    tasks_.sellItemsForTickets(ids, sold, failed);
}

}  // namespace pomvale::items
