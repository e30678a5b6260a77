/*
 * Builds both sides on one root and lets the menu open the troller's.
 */
#include "troll/troll.h"

#include "shell/game_root.h"

namespace pomvale::troll {

Troll::Troll(shell::GameRoot& root) : troller(root), victim(root) {
    root.features.levels.openTroll = [this] { troller.openTrollW(); };
}

}  // namespace pomvale::troll
