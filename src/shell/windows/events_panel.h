#pragma once

namespace pomvale::shell {

class GameRoot;

/// Opens the panel that leads to the invite codes and the lottery.
void openevents(GameRoot& root);
/// Opens the window that shows the player's invite code and takes a friend's.
void openinvite(GameRoot& root);

}  // namespace pomvale::shell
