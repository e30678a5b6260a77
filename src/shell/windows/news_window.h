#pragma once

namespace pomvale::shell {

class GameRoot;

/// Shows the lines that were left in the account's `news`, if there are any. Closing the window clears them.
void showNews(GameRoot& root);

}  // namespace pomvale::shell
