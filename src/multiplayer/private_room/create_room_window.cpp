/*
 * Builds the window that asks for a private room's name, and turns a confirmed name into a create
 * or a join. The form given at construction decides the size, the controls shown and the call that
 * confirm makes on RoomJoins.
 */
#include "multiplayer/private_room/create_room_window.h"

#include "multiplayer/rooms/room_joins.h"
#include "protocol/utf8.h"
#include "rules/strings.h"
#include "shell/game_root.h"

namespace pomvale::multiplayer {
namespace {

constexpr std::size_t kShortestName = 4;
constexpr double kTypePitch = 84;
constexpr Millis kSelectorSlide = 600ms;

ui::WindowLook lookOf(create_room_mc::Form form) {
    const bool creating = form == create_room_mc::kCreate;
    return {.title = creating ? "Create a private room" : "Join a private room",
            .size = creating ? Size{364, 244} : Size{300, 220},
            .closeName = "close_btn",
            .cover = true};
}

}  // namespace

create_room_mc::create_room_mc(Place place, shell::GameRoot& root, RoomJoins& joins, Form form)
    : Window(std::move(place), lookOf(form)), root_(root), joins_(joins), form_(form) {
    types.visible = form == kCreate;
    join_hint.visible = form == kJoin;
    if (types.visible) addTypeButtons();
    close.onPress([this] { remove(); });
    ok_btn.onPress([this] { confirm(); });
    id_txt.onEnter([this] { confirm(); });
    id_txt.focus();
}

void create_room_mc::addTypeButtons() {
    // Centres the row on 0 and puts the selector at the first button: four types at a pitch of 84
    // would run from -126 to 126. As gametype starts at kBattle, that type has to head the list.
    double next = selector.x = -kTypePitch * (protocol::kGameTypes.size() - 1) / 2;
    for (const protocol::GameType& type : protocol::kGameTypes) {
        const bool wager = type.bet > 0;
        auto& button =
            types.add<ui::Button>(std::string(type.id) + "_btn", {next, 0}, wager ? std::to_string(type.bet) : "Battle",
                                  ui::ButtonLook{{72, 34}, theme::kPaper, wager ? "ui/coin"_art : Art{}});
        // Takes next by value, as the loop moves it on.
        button.onPress([this, &type, next] {
            gametype = &type;
            id_txt.focus();
            selector.tween({{selector.x, next}}, kSelectorSlide);
        });
        next += kTypePitch;
    }
}

void create_room_mc::confirm() {
    const std::string& name = id_txt.text();
    // Counts code points and not bytes, so three accented letters are still too short. The window
    // stays open for another try.
    if (protocol::utf8::codePoints(name) < kShortestName)
        return root_.alert("Room name must be longer than 3 letters!");
    if (form_ == kCreate) {
        joins_.createPrivateRoom(name, gametype->id);
    } else {
        joins_.joinPrivateRoom(name);
    }
    remove();
}

}  // namespace pomvale::multiplayer
