#pragma once

#include "platform/display/node.h"

namespace pomvale::run {

/// One line that tells the keys of a run: each on its key cap, with what it does beside it. It is centred on its x.
class KeyLegend : public Node {
public:
    /// A race has no pause and no hand items.
    enum class Keys { Solo, Race };

    explicit KeyLegend(Place place, Keys which = Keys::Solo);
};

}  // namespace pomvale::run
