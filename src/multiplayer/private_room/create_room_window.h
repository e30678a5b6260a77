/*
 * Declares a window with two forms, create and join, that share the name field and the OK button;
 * the constructor shows either the game types or the join hint, which lie in the same area.
 */
#pragma once

#include "protocol/rooms/game_type.h"
#include "ui/input.h"
#include "ui/window.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::multiplayer {

class RoomJoins;

/// Asks for the name of a private room and, for a new one, its game type.
class create_room_mc : public ui::Window {
public:
    /// Also the window's frame.
    enum Form { kCreate = 1, kJoin };

    create_room_mc(Place place, shell::GameRoot& root, RoomJoins& joins, Form form);

    int currentFrame() const override { return form_; }

private:
    void addTypeButtons();
    void confirm();

    // Both are kept by reference and must outlive the window.
    shell::GameRoot& root_;
    RoomJoins& joins_;
    Form form_;
    // What confirm creates if no type button is pressed. It is only set to the protocol's
    // constants, so it is never null.
    const protocol::GameType* gametype = &protocol::kBattle;

    Text name_caption{at("", 0, body().y + 20), theme::kBody, "Room name"};
    ui::Input id_txt{
        at("id_txt", 0, body().y + 46), {.size = {250, 30}, .hint = "At least 4 letters"}, {.maxCharacters = 32}};
    Text join_hint{at("", 0, body().y + 95),
                   theme::kBody.colored(theme::kMuted),
                   "Ask the friend who made the room for its name. Capitals count.",
                   {.width = 250, .wrap = true}};
    Node types{at("", 0, body().y + 118)};
    Text type_caption{types.at("", 0, -38), theme::kBody, "Play for points, or for a wager of coins"};
    // Sticks out by 6 on each side of the 72 by 34 buttons, as a rim round the chosen one.
    ui::Panel selector{types.at("selector"), {84, 46}, {.fill = theme::kSecond}};
    ui::Button ok_btn{at("ok_btn", 0, box().bottom() - 30), "OK", {.size = {130, 34}}};
};

}  // namespace pomvale::multiplayer
