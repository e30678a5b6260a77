/*
 * Lays out the lobby and declares the handlers behind it. Symbol12_989 groups the parts of the
 * zone itself, while the back button and the title line stand beside it on the screen.
 * lobbyPlayers is the one record of who is present, and the chat, the count and matchmaking_ read
 * from it. enter starts the message handling, and leave closes the matchmaking windows.
 */
#pragma once

#include "multiplayer/lobby/matchmaking.h"
#include "platform/display/clip.h"
#include "shell/players/player_list.h"
#include "shell/screen.h"
#include "ui/chat_panel.h"

namespace pomvale::multiplayer {

/// A lobby zone, joined in `Multiplayer::conn`: its chat, its members, and the button that finds a race.
class LobbyScreen : public shell::Screen {
public:
    LobbyScreen(Place place, shell::GameRoot& root, Multiplayer& multiplayer, const protocol::lobby::Zone& zone);

    void enter() override;
    void leave() override { matchmaking_.endMatchmaking(); }

private:
    struct Symbol12_989 : Node {
        // players_disp is set up here because it needs root. It is still built in the order of
        // declaration, after count_txt.
        Symbol12_989(Place place, shell::GameRoot& root)
            : Node(std::move(place)), players_disp(at("players_disp", 494, 233), root, {188, 294}) {}

        Flipbook bg{at("bg"), {"rooms/zone_1"_art, "rooms/zone_2"_art, "rooms/zone_3"_art, "rooms/zone_4"_art}};
        ui::ChatPanel chat{at("", 201, 250), {378, 376}};
        ui::chat_lock_disp_738 chat_lock_disp{at("chat_lock_disp", 367, 416)};
        Text count_txt{at("count_txt", 404, 73), theme::kLabel.left()};
        shell::players_disp_992 players_disp;
        ui::Button search_game_btn{at("search_game_btn", 494, 415), "Find a race", {.size = {188, 46}}};
        ui::Cover overlay1{at("overlay1"), theme::kCover.withAlpha(0.3)};
    };

    void handleLobbyMessages(const protocol::Message& message);
    void handleJoinList(std::string_view list);
    void addPlayer(const LobbyPlayer& player);
    void playerLeft(protocol::Integer id);
    void showCount();
    /// The sound and the scroll that tell of a member who came or went.
    void cue();

    void sendChatMessage(const std::string& text);
    void addMessage(protocol::Integer senderId, std::string_view text);
    void addChatText(std::string markup);

    Multiplayer& mp_;
    LobbyMembers lobbyPlayers;
    // False while the chat lock runs. sendChatMessage clears it, and its timer sets it again.
    bool sendchatok = true;

    Symbol12_989 lobby{at("lobby"), root};
    ui::Button back_btn{
        at("back_btn", 50, 32), "Back", {.size = {76, 32}, .color = theme::kSecond, .icon = "ui/arrow_left"_art}};
    Picture emblem{at("", 120, 32), {}, {40, 40}};
    Text heading{at("", 146, 32), theme::kTitle.left(), "Lobby"};
    // Starts 4 units after the end of the heading, so heading must stay declared above it.
    Text lobby_name_txt{at("lobby_name_txt", heading.x + heading.size().width + 4, 32), theme::kTitle.left()};

    // Stays below mp_ and lobbyPlayers, because it is given both: it is built after them and
    // destroyed before them.
    Matchmaking matchmaking_{mp_, *this, lobbyPlayers};
};

}  // namespace pomvale::multiplayer
