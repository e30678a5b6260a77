/*
 * Fills the private room's widgets with what the caller passes in, and keeps no copy of its own.
 */
#include "multiplayer/private_room/private_room_view.h"

#include "multiplayer/rooms/zone_art.h"

namespace pomvale::multiplayer {

PrivateRoomView::PrivateRoomView(Place place, const std::string& roomid) : Node(std::move(place)) {
    roomid_txt.setText("- " + roomid);
    ready_txt.visible = false;
}

void PrivateRoomView::refreshRoomPlayers(std::span<const PrivateRoomPlayer> players, Random& random) {
    // Runs over the cards, not the players, so a card whose player is gone is cleared.
    for (std::size_t index = 0; index < cards.size(); ++index) {
        if (index < players.size()) {
            cards[index].init(players[index], random);
        } else {
            cards[index].clear();
        }
    }
}

void PrivateRoomView::showGameType(const protocol::GameType& type) {
    gametype_icon.art = emblemOf(type);
    gametype_txt.setText(std::string(type.title));
}

void PrivateRoomView::showStatus(std::string text) {
    // Tested before the move below, after which the content of `text` is unspecified.
    hint_txt.visible = text.empty();
    pr_status_txt.setText(std::move(text));
}

}  // namespace pomvale::multiplayer
