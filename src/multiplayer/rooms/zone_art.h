/*
 * Picks the emblem and background of a lobby from its key, and a room's emblem from whether its
 * game type carries a bet.
 */
#pragma once

#include "platform/display/art.h"
#include "protocol/rooms/game_type.h"

namespace pomvale::multiplayer {

struct ZoneArt {
    Art emblem;
    /// Which of the four backgrounds the lobby has, from 1.
    int background = 1;

    static ZoneArt of(std::string_view key) {
        if (key == "lobby_jff") return {"rooms/balloons"_art, 2};
        if (key == "lobby_vip") return {"rooms/crown"_art, 3};
        if (key == "lobby_pro") return {"rooms/trophy"_art, 4};
        // This key and the ones below leave out the background, so they keep the default 1.
        if (key == "lobby_bros") return {"rooms/bros"_art};
        if (key == "lobby_srs") return {"rooms/stopwatch"_art};
        return {"rooms/apple"_art};
    }
};

inline Art emblemOf(const protocol::GameType& type) {
    return type.bet > 0 ? "rooms/wager"_art : "rooms/battle"_art;
}

}  // namespace pomvale::multiplayer
