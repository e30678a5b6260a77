#pragma once

#include <optional>
#include <utility>

#include "platform/display/drawing.h"

namespace pomvale {

/// Keeps the drawing that a node made for its last look, so that a frame in which the look stays the same builds no
/// paths anew. `Look` holds everything the drawing depends on, and compares.
template <typename Look>
class DrawingMemo {
public:
    template <typename Make>
    const Drawing& get(const Look& look, Make&& make) const {
        if (look_ != look) drawing_ = std::forward<Make>(make)(), look_ = look;
        return drawing_;
    }

private:
    mutable std::optional<Look> look_;
    mutable Drawing drawing_;
};

}  // namespace pomvale
