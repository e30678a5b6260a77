/*
 * Lays out the room list window. `page1` holds the lobbies, the private rooms and the market,
 * `page2` a single room that is not open yet, and `showPage()` shows one of the two. Members are
 * built in the order of their declaration and many hang from an earlier one, such as `market` from
 * `page1` and `back_btn` from `rpg_op`, so that order has to be kept.
 */
#pragma once

#include "multiplayer/rooms/market_section.h"
#include "multiplayer/rooms/room_entry.h"
#include "multiplayer/rooms/test_room_warning.h"
#include "net/rooms.h"
#include "protocol/rooms/lobby.h"
#include "ui/window.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::multiplayer {

class RoomJoins;

/// The room list: the lobby zones with their players online, the private rooms and the market. It asks for the counts
/// once, when it opens.
class connecting_mc : public ui::Window {
public:
    // Both references are kept, so the root and `joins` have to outlive the window.
    connecting_mc(Place place, shell::GameRoot& root, RoomJoins& joins);

    /// Lets the player choose again after a join that failed.
    void unfreeze() { loadgr.visible = loadov.visible = false; }
    // Read from the visible page, so there is no page number to keep in step.
    int currentFrame() const override { return page1.visible ? 1 : 2; }

private:
    void showPage(int page);
    void listGameRooms();
    void got_gamerooms(const std::vector<net::RoomInfo>& rooms);
    void selectGameRoom(const protocol::lobby::Zone& zone);

    shell::GameRoot& root_;
    RoomJoins& joins_;
    // Keyed by the address of the zone in `kZones`, so a copy of a zone finds nothing.
    std::map<const protocol::lobby::Zone*, RoomEntry*> gamerooms;

    Node page1{at("")};
    Text zones_heading{page1.at("", -272, -158), theme::kSubheading.left(), "Race lobbies"};
    Text zones_hint{page1.at("", -176, -157), theme::kCaption.left(), "Chat, and find up to three rivals"};
    Text private_heading{page1.at("", -272, -4), theme::kSubheading.left(), "Private rooms"};
    Text private_hint{page1.at("", -272, 12), theme::kCaption.left(), "Race only your friends"};
    ui::Button createpriv_btn{
        page1.at("createpriv_btn", 0, 4), "Create room", {.size = {176, 36}, .icon = "rooms/hut"_art}};
    ui::Button joinpriv_btn{page1.at("joinpriv_btn", 184, 4),
                            "Join room",
                            {.size = {176, 36}, .color = theme::kSecond, .icon = "rooms/key"_art}};
    Shape rule{page1.at(""), Drawing().line({-272, 40}, {272, 40}, theme::kPaperShade, theme::kOutline)};
    // Its callbacks use `loadov` and `loadgr`, which are built after it, so it must not call them
    // from its constructor.
    MarketSection market;
    ui::Button rpg_op{page1.at("rpg_op", 186, barY()), "More rooms", {.size = {96, 24}, .color = theme::kPaper}};

    Node page2{at("")};
    Picture mere{page2.at("", 0, -60), "rooms/mere"_art, {140, 140}};
    // Nothing in this class enables it, so it stays as `RoomEntry` starts out: dimmed, with "-"
    // for its count.
    RoomEntry tolvan{page2.at("", 0, 56), "tolvan", "Tolvan Mere", mere.art};
    Text tolvan_note{page2.at("", 0, 102), theme::kBody.colored(theme::kMuted), "Not open yet"};
    ui::Button back_btn{page2.at("back_btn", rpg_op.position()), "Back", {.size = {96, 24}, .color = theme::kPaper}};

    warnin_1172 warn{at("warn")};
    // As large as the window and half transparent, so the list shows through while a join is
    // pending.
    ui::Panel loadov{at("loadov"), {box().width, box().height}, {.fill = theme::kPaper.withAlpha(0.5)}};
    ui::Spinner loadgr{at("loadgr")};
};

}  // namespace pomvale::multiplayer
