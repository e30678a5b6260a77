#pragma once

#include "multiplayer/lobby/lobby_members.h"
#include "multiplayer/ready_mark.h"
#include "protocol/rooms/game_type.h"
#include "ui/window.h"

namespace pomvale::multiplayer {

class Matchmaking;

/// The player's group: up to four rows with ready marks, and the server's countdown. It fades while the pointer is
/// elsewhere, so that the chat can be read through it.
class currentLobbyGame_mc : public ui::Window {
public:
    currentLobbyGame_mc(Place place, shell::GameRoot& root, Matchmaking& matchmaking, const protocol::GameType& type);

    /// A fifth player, and one who has a row already, are left out.
    void addPlayer(const LobbyPlayer& player, bool ready2play);
    void removePlayer(protocol::Integer id);
    void playerIsReady(protocol::Integer id);
    void tick(protocol::Integer seconds);

private:
    struct Entry {
        shell::ListedPlayer pdata;
        bool ready2play;
    };

    /// One of the four places: a player's row and ready mark, or the outline of a free place.
    struct Slot : Node {
        Slot(Place place, shell::GameRoot& root, int number);
        void show(const Entry* entry);

        ui::Panel outline;
        Text free_txt{outline.at(""), theme::kCaption, "Free"};
        Shape socket;
        shell::listplayer_mc row;
        ReadyMark mark;
    };

    std::vector<Entry>::iterator entryOf(protocol::Integer id);
    void fadeWithPointer();

    shell::GameRoot& root_;
    std::vector<Entry> players;
    std::vector<Slot*> slots_;
    bool hovered_ = false;

    Picture gtitle{at("gtitle", box().right() - 28, barY()), {}, {32, 32}};
    Text time_txt{at("time_txt", 0, 56), theme::kSubheading, "", {.width = 270}};
    Text ready_txt{at("", 52, 94), theme::kBody.colored(theme::kGood), "You are ready!"};
    ui::Button rdy_btn{at("rdy_btn", 52, 94), "Ready", {.size = {156, 36}}};
    ui::Button leave_btn{at("leave_btn", -83, 94), "Leave", {.size = {94, 36}, .color = theme::kPaper}};
};

}  // namespace pomvale::multiplayer
