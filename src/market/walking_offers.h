#pragma once

#include <optional>
#include <string>

#include "market/room_controls.h"
#include "market/room_machine.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::market {

class MarketScreen;

/// The items that players hold up while they walk the trading area: the own one chosen in the panel at the left edge
/// of the screen, which shows while the player is in that area, and the others' signs over their avatars.
class WalkingOffers : public RoomMachine {
public:
    WalkingOffers(MarketScreen& screen, shell::GameRoot& root);

    void handle(const protocol::Message& message) override;
    /// The own avatar went into the area named "chillout" or "trading".
    void wentArea(const std::string& area);

    OfferPanel offer_disp{at("offer_disp", -60, 200)};

private:
    void showOfferItem();
    void stopOfferItem();
    void selectOfferItem();
    void removeOfferItem();
    void itemSelected(const std::string& id);
    void itemRemoved();

    MarketScreen& screen_;
    shell::GameRoot& root_;
    std::optional<std::string> offer_item;
};

}  // namespace pomvale::market
