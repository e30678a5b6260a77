#pragma once

#include "platform/display/node.h"

namespace pomvale::run {

/// One line that tells the keys of a run: each on its key cap, with what it does beside it. It is centred on its x.
class KeyLegend : public Node {
public:
    explicit KeyLegend(Place place);
};

}  // namespace pomvale::run
