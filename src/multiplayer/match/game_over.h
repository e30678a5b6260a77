#pragma once

#include "multiplayer/match/match_lists.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::multiplayer {

class Wager;

/// Goes to the results screen, and pays the player for their place among `rows`, which come best first.
void mpGameOver(shell::GameRoot& root, unsigned ownId, const std::vector<ResultRow>& rows, const Wager& wager);

}  // namespace pomvale::multiplayer
