#pragma once

#include <vector>

#include "platform/display/node.h"

namespace pomvale::shell {

class GameRoot;

/// The root's frames, one for each screen.
enum class Frame {
    kStart = 1,
    kMenu,
    kMarket,
    kFriends,
    kRun,
    kLobby,
    kMatch,
    kMatchOver,
    kPrivateRoom,
    kTrading,
    kStop,
    kBanned,
    kSuspended,
};

/// What fills the stage beneath the windows. Its members are the objects placed on it, and they go with it. A screen
/// has no instance name, so in a path they stand directly under the root.
class Screen : public Node {
public:
    Screen(Place place, GameRoot& root) : Node(std::move(place)), root(root) {}

    /// The set-up script. It runs once the screen is the root's current one.
    virtual void enter() {}
    /// Runs just before another screen takes its place.
    virtual void leave() {}
    /// What pop-ups must leave uncovered, on the stage: the screen's own marks and controls along the edges.
    virtual std::vector<Rect> keptClear() const { return {}; }

protected:
    GameRoot& root;
};

}  // namespace pomvale::shell
