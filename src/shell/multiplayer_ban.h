#pragma once

#include "shell/game_root.h"

namespace pomvale::shell {

/// Whether the player, who is logged in, is barred from every room: by the record, or by a ban since the game started.
inline bool bannedFromMultiplayer(const GameRoot& root) {
    return root.account.stats->role < 0 || root.multiplayerBanned;
}

}  // namespace pomvale::shell
