#pragma once

#include <algorithm>

#include "protocol/rooms/lobby.h"
#include "rules/numbers.h"
#include "shell/players/player_row.h"

namespace pomvale::multiplayer {

using protocol::lobby::LobbyPlayer;

/// The members of a lobby, in the order of their arrival.
class LobbyMembers {
public:
    /// Null for an id that is not in the room, so that a message about it has no effect.
    const LobbyPlayer* getDataById(protocol::Integer id) const {
        const auto found = std::ranges::find(players_, id, &LobbyPlayer::mp_id);
        return found == players_.end() ? nullptr : &*found;
    }
    void addPlayer(LobbyPlayer player) { players_.push_back(std::move(player)); }
    void removePlayer(protocol::Integer id) {
        std::erase_if(players_, [id](const LobbyPlayer& player) { return player.mp_id == id; });
    }
    std::size_t size() const { return players_.size(); }

private:
    std::vector<LobbyPlayer> players_;
};

inline shell::ListedPlayer rowOf(const LobbyPlayer& player) {
    return {.fb_name = player.fb_name,
            .skin = player.skin,
            .level = toInt(static_cast<double>(player.level)),
            .mp_permissions = toInt(static_cast<double>(player.mp_permissions)),
            .mp_id = player.mp_id,
            .prestige = toInt(static_cast<double>(player.prestige)),
            .fb_uid = player.fb_uid};
}

}  // namespace pomvale::multiplayer
