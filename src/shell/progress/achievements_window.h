#pragma once

namespace pomvale::shell {

class GameRoot;

/// Opens the window that lists every award, cheapest first, with the player's progress.
void openAW(GameRoot& root);

}  // namespace pomvale::shell
