// The market room's boards and picture screens on the room screen: the boards read their rankings when their map is
// built, and the screens load the picture that the room names.

#include "market/market_screen.h"
#include "platform/paint/image.h"
#include "shell/game_root.h"

namespace pomvale::market {
namespace {

namespace wire = protocol::market;
constexpr int kBoardPlaces = 10;

}  // namespace

void MarketScreen::loadBoards() {
    for (RankingBoard* board : room.boards) {
        root.client.store.loadRange(
            *board, board->ranking.table, board->ranking.index, kBoardPlaces,
            [board](const std::vector<net::Record>& records) { board->top10loaded(records); },
            [this](const net::Error& error) { root.alert(error.message); });
    }
    if (screenId_) screenIDUpdate(*screenId_);
}

void MarketScreen::screenIDUpdate(protocol::Integer id) {
    screenId_ = id;
    if (room.screens.empty()) return;
    // Only the picture named last is shown; an answer to an earlier name is dropped.
    screenRequest_.restart();
    root.client.web.get(screenRequest_, wire::kScreenPath, {{"id", static_cast<double>(id)}},
                        [this](const std::string& body) {
                            // A picture that cannot be read leaves the one before.
                            const auto image = Image::decode(body);
                            if (!image) return;
                            const Art picture = image->art();
                            for (BroadScreen* screen : room.screens) screen->showPicture(picture);
                        });
}

}  // namespace pomvale::market
