/*
 * Lays out a private room at fixed positions and leaves its parts public, so that the owner can
 * wire the buttons and the chat itself. The three methods change the cards, the game type and the
 * status. Members are built in the order of their declaration and several take their place from an
 * earlier one, so moving a line can break the layout.
 */
#pragma once

#include <array>
#include <span>

#include "multiplayer/private_room/player_card.h"
#include "protocol/rooms/game_type.h"
#include "ui/chat_panel.h"

namespace pomvale::multiplayer {

/// What a private room shows: four cards, the chat, the game type with the countdown, and the buttons.
struct PrivateRoomView : Node {
    PrivateRoomView(Place place, const std::string& roomid);

    /// Fills the cards from the first on.
    void refreshRoomPlayers(std::span<const PrivateRoomPlayer> players, Random& random);
    void showGameType(const protocol::GameType& type);
    void showStatus(std::string text);

    Picture bg{at("bg"), "rooms/clubhouse"_art};
    ui::Button back_btn{
        at("back_btn", 50, 32), "Back", {.size = {76, 32}, .color = theme::kSecond, .icon = "ui/arrow_left"_art}};
    Text heading{at("", 102, 32), theme::kTitle.left(), "Private room"};
    // Starts 4 past the measured end of the heading: a heading 120 wide would put it at 102 + 120
    // + 4 = 226.
    Text roomid_txt{
        at("roomid_txt", heading.x + heading.size().width + 4, 32), theme::kTitle.left(), "", {.width = 250}};
    ui::Button invite_btn{at("invite_btn", 543, 32), "Invite", {.size = {90, 32}, .color = theme::kPaper}};

    // Each place is written out, so a change of `kMaxRacers` needs a change here too.
    std::array<pr_player_1037, protocol::kMaxRacers> cards{
        pr_player_1037{at("p1", 80, 152)}, pr_player_1037{at("p2", 227, 152)}, pr_player_1037{at("p3", 373, 152)},
        pr_player_1037{at("p4", 520, 152)}};

    ui::ChatPanel chat{at("", 190, 351), {356, 174}};
    ui::Panel game{at("", 483, 351), {210, 174}};
    Picture gametype_icon{game.at("", -72, -56), {}, {38, 38}};
    Text gametype_txt{game.at("gametype_txt", -46, -56), theme::kHeading.left(), "", {.width = 142}};
    Text pr_status_txt{game.at("pr_status_txt", 0, -8), theme::kSubheading, "", {.width = 142, .wrap = true}};
    /// Stands in for the status while that is empty.
    Text hint_txt{game.at("", pr_status_txt.position()),
                  theme::kBody.colored(theme::kMuted),
                  "The race starts when two or more are here and all are ready.",
                  {.width = 176, .wrap = true}};
    Text ready_txt{game.at("", 0, 52), theme::kHeading.colored(theme::kGood), "You are ready!"};
    // Shares its place with `ready_txt`, which the constructor hides; showing both would draw one
    // over the other.
    ui::Button ready_btn{game.at("ready_btn", ready_txt.position()), "Ready", {.size = {182, 44}}};
};

}  // namespace pomvale::multiplayer
