#pragma once

#include <span>

#include "platform/display/node.h"
#include "rules/sim/solo/friend_markers.h"

namespace pomvale::run {

/// The chequered flag at the end of a level. Its position is the foot of its pole.
class WinFlag : public Node {
public:
    using Node::Node;

    /// The frame of the world, by which it waves.
    std::int64_t frame = 0;

    void paint(Canvas& canvas) const override;
};

/// The signposts of the friends whose highscores lie just ahead.
class FriendMarkers : public Node {
public:
    using Node::Node;

    void show(std::span<const sim::FriendMarker> markers);

private:
    std::vector<sim::FriendMarker> standing_;
};

}  // namespace pomvale::run
