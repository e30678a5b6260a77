#pragma once

#include "play/playground.h"

namespace pomvale::test {

/// A playground with the ways from the menu into a lobby, a private room and the rooms of the room list.
class MeetingPlace : public Playground {
protected:
    void openRoomList(Seat& seat) {
        seat.click("multiplayer_btn");
        backend.play(400ms);
    }
    void enterZone(Seat& seat, int zone = 1) {
        openRoomList(seat);
        seat.click("cmc.zone" + std::to_string(zone) + "_btn");
    }
    /// Logs a player in and takes them to the first zone.
    Seat& inLobby(const std::string& name) {
        Seat& seat = join(name);
        enterZone(seat);
        return seat;
    }
    /// Searches a battle, or a wager of `bet` coins.
    void search(Seat& seat, int bet = 0) {
        seat.click("lobby.search_game_btn");
        seat.click(bet ? "searchgame_window.wagergame_btn" : "searchgame_window.battlegame_btn");
        if (bet) seat.click("searchgame_window.bet" + std::to_string(bet));
    }
    /// Logs a player in and makes the room, or joins it if it is there.
    Seat& inPrivateRoom(const std::string& name, const std::string& room, const std::string& gameType = "battle") {
        Seat& seat = join(name);
        openRoomList(seat);
        seat.click("cmc.createpriv_btn");
        seat.type(room);
        seat.click("create_room_mc." + gameType + "_btn");
        seat.click("create_room_mc.ok_btn");
        backend.settle();
        return seat;
    }
    /// Logs a player in and takes them into the room behind a button of the room list ("mr_a", "bk_a", "mp_a_btn"...),
    /// letting the room's first messages arrive for `settling`.
    Seat& inListedRoom(const std::string& name, const std::string& button, Millis settling = 500ms) {
        Seat& seat = join(name);
        openRoomList(seat);
        seat.click("cmc." + button);
        backend.settle();
        backend.play(settling);
        return seat;
    }
    static void say(Seat& seat, std::string_view text) {
        seat.type(text);
        seat.tap(Key::Enter);
    }
};

}  // namespace pomvale::test
