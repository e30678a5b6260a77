#pragma once

#include "platform/display/node.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::items {

class Tasks;
class lottery_window;
class sellitems_window;

/// The lottery and the sale of items for its tickets: opens their windows and keeps them apart, so that a late answer
/// finds only a window that is still open.
class Lottery {
public:
    Lottery(shell::GameRoot& root, Tasks& tasks);

    void openLottery();
    void closeLottery();
    void openSellItemsW();
    void closeSellItemsW();

private:
    void sellItemsForTickets(std::vector<std::string> ids);

    shell::GameRoot& root_;
    Tasks& tasks_;
    Ref<lottery_window> lottery_w;
    Ref<sellitems_window> sellitems_w;
};

}  // namespace pomvale::items
