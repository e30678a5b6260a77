#pragma once

#include "platform/display/node.h"

namespace pomvale::shell {

class GameRoot;

/// What may pop up over any screen: an award, a new level, and the server's update notice.
class Notices {
public:
    explicit Notices(GameRoot& root) : root_(root) {}

    /// Puts the popups on the root and begins to listen.
    void start();

private:
    GameRoot& root_;
    Ref<Node> clvlup;
};

}  // namespace pomvale::shell
