#pragma once

#include "platform/display/art.h"

namespace pomvale::figure {

/// The scenery behind a run. Each strip wraps at the width of its bounds; most backgrounds have no `far` one.
struct Background {
    Art sky, far, strip;

    /// An id that names no background gives the default one.
    static Background of(std::string_view id);
};

}  // namespace pomvale::figure
