#pragma once

#include <functional>
#include <map>

#include "multiplayer/rooms/room_entry.h"
#include "net/rooms.h"
#include "ui/panel.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::multiplayer {

/// The lower half of the room list, hanging from its position: the marketplace sectors and the market rooms with their
/// players online, and the mark that tells whether the player has the trading pass.
class MarketSection : public Node {
public:
    /// `waitAt` shows that a join is on its way from the entry at that point; `done` tells how it ended.
    MarketSection(Place place, shell::GameRoot& root, std::function<void(Point)> waitAt,
                  std::function<void(bool joined)> done);

private:
    void listMarketRooms();
    void selectMarketRoom(const std::string& id);
    void listMarketplaces();
    void selectMarketplace(const std::string& sector, bool plus);

    struct PassNote : ui::Panel {
        explicit PassNote(Place place) : Panel(std::move(place), {220, 74}, theme::kNightPanel) {}

        Picture pass{at("", -84, 0), "items/other/tradingpass"_art, {38, 38}};
        Text txt{at("txt", -58, 0),
                 theme::kChatCompact,
                 "A Trading Pass opens the Plus sectors and crowded rooms, and lifts the limit of 10 deals a day.",
                 {.width = 160, .wrap = true, .height = 66}};
    };

    void showTPassNote();

    shell::GameRoot& root_;
    std::function<void(Point)> waitAt_;
    std::function<void(bool joined)> done_;
    bool hasTradingPass_;
    /// The market rooms by id, with their players online.
    std::map<std::string, RoomEntry*, std::less<>> marketRooms_;
    std::map<std::string, int, std::less<>> online_;
    /// The marketplaces by room id.
    std::map<std::string, RoomEntry*, std::less<>> marketplaces_;

    Text heading{at("", -272, 0), theme::kSubheading.left(), "Market"};
    Text closed_txt{at("", -214, 1), theme::kCaption.left(), "Not open yet"};
    Node rooms_{at("")};
    Picture hastradingpass{at("hastradingpass", 232, 98), "items/other/tradingpass"_art, {36, 36}};
    Picture notpass{at("notpass", hastradingpass.position()), hastradingpass.art, {36, 36}};
    Text pass_txt{at("", 232, 123), theme::kCaption};
    PassNote tp{at("tp", 164, 98)};
};

}  // namespace pomvale::multiplayer
