#pragma once

#include "protocol/message.h"
#include "ui/button.h"
#include "ui/panel.h"

namespace pomvale::shell {

class GameRoot;

/// Whether the player is in a room with others. Friend requests travel on that room.
bool isInSharedRoom(const GameRoot& root);
/// Sends on the room with others that the player is in; nothing when there is none.
void sendOnSharedRoom(const GameRoot& root, protocol::Message message);

/// Another player's wish to be friends. It slides in from the top of the stage, and stays until it is answered.
class add_friend_panel : public ui::Panel {
public:
    add_friend_panel(Place place, GameRoot& root, std::string userid);

private:
    void add_myfriend();

    GameRoot& root_;
    std::string userid_;
    Text state{at("state", -212, 0), theme::kBody.left(), "", {.width = 266, .wrap = true, .height = 36}};
    ui::Button accept_btn{at("accept_btn", 97, 0), "Accept", {.size = {74, 28}, .color = theme::kSecond}};
    ui::Button reject_btn{at("reject_btn", 178, 0), "Reject", {.size = {74, 28}, .color = theme::kPaper}};
};

}  // namespace pomvale::shell
