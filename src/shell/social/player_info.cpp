/*
 * Fills the info window from four texts. The name and level are shown first, then the outfit
 * decides whether the rest is set up: an unreadable one ends setup() early, with both buttons as
 * the constructor dimmed them.
 */
#include "shell/social/player_info.h"

#include "catalog/outfit_text.h"
#include "protocol/rooms/friends.h"
#include "rules/strings.h"
#include "shell/game_root.h"
#include "shell/social/friend_request.h"

namespace pomvale::shell {

playerinf::playerinf(Place place, GameRoot& root)
    : Window(std::move(place), {.size = {360, 232}}),
      root_(root),
      profile_pic(barrier.at("profile_pic"), root.client.http) {
    stickman.setScale(0.78);
    stickman.play();
    inventory_btn.setEnabled(false);
    addfriend_btn.setEnabled(false);
}

void playerinf::setup(const std::string& outfitText, const std::string& name, const std::string& level,
                      const std::string& inventory) {
    name_txt.setText(name);
    misinfo.setText(name + "'s Info");
    id_txt.setText(protocol::userIdOf(name));
    level_txt.setText("Level " + level);
    // The badge needs a number, so a level that does not parse shows as 1 there, while the line
    // beside it keeps the text as it came.
    level_disp.setNumber(toInt(parseNumber(level).value_or(1)));

    const auto outfit = catalog::decodeInfoOutfit(outfitText);
    if (!outfit) return;
    stickman.setOutfit(*outfit, root_.random);
    profile_pic.load(profileAddress(root_, name));

    std::vector<std::string> inve = split(inventory, ";");
    // Doubled or trailing separators leave empty entries: "a;;b" becomes a and b.
    std::erase(inve, "");
    inventory_btn.setEnabled(static_cast<bool>(root_.features.items.showItemList));
    inventory_btn.onClick([this, inve] { root_.features.items.showItemList(inve); });

    // The window stays open while the player enters and leaves rooms.
    const auto followRoom = [this] { addfriend_btn.setEnabled(isInSharedRoom(root_)); };
    // Sets the button at once; the frame watch then keeps it in step with the room.
    followRoom();
    eachFrame(followRoom);
    addfriend_btn.onClick([this, name] {
        sendOnSharedRoom(root_, protocol::friends::kSendRequest(name));
        addfriend_btn.setLabel("Request sent");
    });
}

}  // namespace pomvale::shell
