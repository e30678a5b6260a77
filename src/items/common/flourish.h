#pragma once

#include "platform/display/picture.h"

namespace pomvale::shell {
class GameRoot;
}

// The small shows that go with getting something.
namespace pomvale::items {

/// Rays that turn slowly behind a prize.
class Sunburst : public Picture {
public:
    Sunburst(Place place, double diameter);
};

void tweenScale(Node& node, double scale, Millis duration, TweenOptions options = {});
/// Shows the node, growing from the scale `from` to its full size with a little overshoot.
void popIn(Node& node, double from, Millis duration);
/// A burst of sparks where the node is.
void sparkle(shell::GameRoot& root, const Node& node, bool rainbow = false);

}  // namespace pomvale::items
