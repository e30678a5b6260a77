/*
 * Switches the own offer panel between an empty and a filled look and keeps the room informed of
 * each choice. wentArea slides the panel in or out, and sliding it out also ends the own offer.
 * Presses go out through the screen's doAction, while room messages come back through handle and
 * change the entries of the players they name.
 */
#include "market/walking_offers.h"

#include "market/market_screen.h"
#include "market/market_screen_parts.h"
#include "shell/game_root.h"

namespace pomvale::market {
namespace {

namespace wire = protocol::market;
using protocol::Integer;
using protocol::Text;
using namespace screen;

}  // namespace

WalkingOffers::WalkingOffers(MarketScreen& screen, shell::GameRoot& root)
    : RoomMachine(screen), screen_(screen), root_(root) {
    offer_disp.visible = false;
    offer_disp.add_btn.onClick([this] { selectOfferItem(); });
    offer_disp.close_btn.onClick([this] { removeOfferItem(); });
    // Puts the panel into its empty look, with the add button alone, before it is first shown.
    itemRemoved();
}

void WalkingOffers::handle(const protocol::Message& message) {
    wire::kItemOffered.match(message, [this](Integer id, const Text& item) {
        // A message about a player for whom the screen has no entry is dropped.
        if (auto* player = screen_.entry(id)) {
            player->offer_item = item;
            player->mc->itm.setItem(item);
        }
    });
    wire::kOfferStopped.match(message, [this](Integer id) {
        if (auto* player = screen_.entry(id)) player->offer_item.reset();
    });
}

// Only "chillout" closes the panel; a different name opens it.
void WalkingOffers::wentArea(const std::string& area) {
    if (area == "chillout") {
        stopOfferItem();
    } else {
        showOfferItem();
    }
}

void WalkingOffers::showOfferItem() {
    offer_disp.visible = true;
    // The slide starts from x, so x is set first. A panel 80 wide starts at -40 and ends at 44,
    // which leaves a gap of 4 at the edge.
    offer_disp.x = -offer_disp.box().width / 2;
    offer_disp.tween({{offer_disp.x, offer_disp.box().width / 2 + 4}}, kSlideIn);
}

void WalkingOffers::stopOfferItem() {
    // Without this, entering "chillout" with the panel already hidden would send a needless
    // "stopoffer".
    if (!offer_disp.visible) return;
    offer_item.reset();
    screen_.doAction("stopoffer");
    // The panel must stay visible until the slide ends, so it is hidden in the done step.
    offer_disp.tween({{offer_disp.x, -offer_disp.box().width / 2}}, kSlideOut,
                     {.done = [this] { offer_disp.visible = false; }});
    itemRemoved();
}

void WalkingOffers::selectOfferItem() {
    if (!root_.features.items.pickOwnItem) return;
    root_.features.items.pickOwnItem("Choose an item to show",
                                     screen_.guard([this](const std::optional<std::string>& id) {
                                         // No id means that nothing was picked; the present offer
                                         // then stays as it is.
                                         if (!id) return;
                                         offer_item = *id;
                                         screen_.doAction("offeritem", {*id});
                                         itemSelected(*id);
                                     }));
}

// Unlike stopOfferItem, this leaves the panel out, ready for another choice.
void WalkingOffers::removeOfferItem() {
    offer_item.reset();
    screen_.doAction("stopoffer");
    itemRemoved();
}

void WalkingOffers::itemSelected(const std::string& id) {
    offer_disp.add_btn.visible = false;
    offer_disp.close_btn.visible = offer_disp.item_disp.visible = true;
    offer_disp.item_disp.setItem(id);
}

void WalkingOffers::itemRemoved() {
    offer_disp.add_btn.visible = true;
    offer_disp.close_btn.visible = offer_disp.item_disp.visible = false;
}

}  // namespace pomvale::market
